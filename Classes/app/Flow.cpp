#include "Classes/flow/Flow.h"

#include "Classes/app/CHomeView.h"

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
    director().replaceScene(make<CSceneEx>());
}

void openColorMixing() {
    director().replaceScene(make<CSceneEx>());
}

void openMiniGames() {
    director().pushScene(make<CSceneEx>());
}
