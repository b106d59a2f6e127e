/*
 * Runs an empty step after 5.5 seconds, and on back clears the banner callback before opening the
 * splash.
 */
#include "Classes/salon/CTestScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/flow/Flow.h"

CTestScene::CTestScene() {
    timers().after("removeSf", 5.5f, [this] { removeSf(); });
}

void CTestScene::onkeyBack() {
    CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
    openSplash();
}
