#include "Classes/flow/Flow.h"

#include "Classes/ColorSc/ColorSc.h"
#include "Classes/app/CHomeView.h"
#include "Classes/dressup/ClothingSc.h"
#include "Classes/home/CMainScene.h"
#include "Classes/minigames/CMiNiGameSelectView.h"
#include "Classes/salon/CGameScene.h"
#include "Classes/salon/GameLoadingScene.h"

namespace {

void releaseLargePictures(Node& node) {
    constexpr float kLargeArea = 500 * 500;
    for (Node* child : node.children())
        releaseLargePictures(*child);
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || sprite->width() * sprite->height() < kLargeArea)
        return;
    const std::string file = sprite->picture();
    const std::weak_ptr<Texture> texture = sprite->frame().texture;
    sprite->setFrame({nullptr, sprite->frame().rect, file});
    if (texture.use_count() == 1)
        textures().remove(file);
}

/// The running scene is not drawn again, so its large pictures make room for those of the next.
template <class NextScene>
void replaceSceneWith() {
    if (Scene* running = director().runningScene())
        releaseLargePictures(*running);
    director().replaceScene(make<NextScene>());
}

} // namespace

void openSplash() {
    replaceSceneWith<CHomeView>();
}

void openHome() {
    replaceSceneWith<CMainScene>();
}

void openSalon() {
    frames().loadSheet("icon/gametools.plist");
    frames().loadSheet("icon/iconItem1.plist");
    replaceSceneWith<CGameScene>();
}

void openSalonThroughLoading() {
    replaceSceneWith<GameLoadingScene>();
}

void openDressUp() {
    replaceSceneWith<ClothingSc>();
}

void openColorMixing() {
    replaceSceneWith<ColorSc>();
}

void openMiniGames() {
    director().pushScene(make<CMiNiGameSelectView>());
}
