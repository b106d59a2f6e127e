#include "Classes/flow/Flow.h"

#include "Classes/ColorSc/ColorSc.h"
#include "Classes/app/CHomeView.h"
#include "Classes/dressup/ClothingSc.h"
#include "Classes/home/CMainScene.h"
#include "Classes/minigames/CMiNiGameSelectView.h"
#include "Classes/salon/CGameScene.h"
#include "Classes/salon/GameLoadingScene.h"

void openSplash() {
    director().replaceScene(make<CHomeView>());
}

void openHome() {
    director().replaceScene(make<CMainScene>());
}

void openSalon() {
    frames().loadSheet("icon/gametools.plist");
    frames().loadSheet("icon/iconItem1.plist");
    director().replaceScene(make<CGameScene>());
}

void openSalonThroughLoading() {
    director().replaceScene(make<GameLoadingScene>());
}

void openDressUp() {
    director().replaceScene(make<ClothingSc>());
}

void openColorMixing() {
    director().replaceScene(make<ColorSc>());
}

void openMiniGames() {
    director().pushScene(make<CMiNiGameSelectView>());
}
