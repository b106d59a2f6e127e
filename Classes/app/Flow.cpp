#include "Classes/flow/Flow.h"

#include "Classes/ColorSc/ColorSc.h"
#include "Classes/app/CHomeView.h"
#include "Classes/dressup/ClothingSc.h"

void openSplash() {
    director().replaceScene(make<CHomeView>());
}

void openHome() {
    director().replaceScene(make<CSceneEx>());
}

void openSalon() {
    director().replaceScene(make<CSceneEx>());
}

void openSalonThroughLoading() {
    director().replaceScene(make<CSceneEx>());
}

void openDressUp() {
    director().replaceScene(make<ClothingSc>());
}

void openColorMixing() {
    director().replaceScene(make<ColorSc>());
}

void openMiniGames() {
    director().pushScene(make<CSceneEx>());
}
