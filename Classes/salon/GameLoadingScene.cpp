/*
 * Shows two pictures while a texture loads in the background, whose callback opens the salon; the
 * load ticket and the hair decoded ahead live as long as the scene.
 */
#include "Classes/salon/GameLoadingScene.h"

#include "Classes/flow/Flow.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/LoadingCover.h"

void GameLoadingScene::onEnterStage() {
    fillTallScreen(*addSprite(this, "jiazaijiemian_1.png", windowCenter()));
    addSprite(this, "logo.png", perVec2(0.5f, 0.759375f * uiScaleY()));
    m_load = textures().loadInBackground("ad_closeBtn.png", [](const TexturePtr&) { loadedCallback(); });
    m_hair = decodeSalonAhead();
}

void GameLoadingScene::loadedCallback() {
    openSalon();
}
