/*
 * Gives the studio scenes their top bar and their exits to the home menu and the salon. Two flags
 * keep order: one admits a single bar action until onHide, the other lets the scene be left just
 * once.
 */
#include "Classes/studio/StudioScene.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/SalonPreload.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CurrencyDialog.h"
#include "Classes/shop/TopBar.h"

#include <utility>

namespace {

constexpr const char* kBackLayerName = "backLayerForTcLayer";
constexpr int kBackLayerZ = 199;
constexpr float kBarButtonScale = 0.85f;

} // namespace

StudioScene::StudioScene(int loadingZ) : m_loadingZ(loadingZ) {
    setTopTouchEnabled(true);
    engine::ActionList::stopEverywhere();
}

MySpritel* StudioScene::addShowGoldexp(const std::string& secondPicture, Callback onSecond) {
    // The bar comes first because addBarButton hangs the buttons on it.
    m_goldExpNode = add(make<TopBar>(), kTopBarZ);
    addBarButton("sy/huishouye_anniu_1.png", 50, [this] { onHomeButton(); });
    MySpritel* second = addBarButton(secondPicture, 135, std::move(onSecond));
    m_goldExpNode->addCounters([this] { onAddGold(); }, [this] { onAddDiamond(); });
    m_goldExpNode->watchBanner();
    return second;
}

MySpritel* StudioScene::addBarButton(const std::string& picture, float x, Callback click) {
    // The guard stays claimed after the click. A callback that keeps the scene open must see to it
    // that onHide is called, or the home, second and plus buttons stay dead.
    const auto guardedClick = [this, click = std::move(click)] {
        if (claimGuard())
            click();
    };
    MySpritel* button = addButton(m_goldExpNode, picture, perVec2(0, 0.5f) + Vec2(x, 575), guardedClick);
    button->setScale(kBarButtonScale);
    return button;
}

bool StudioScene::claimGuard() {
    return !std::exchange(m_dialogOpen, true);
}

void StudioScene::openShop(Currency currency) {
    if (claimGuard())
        openCurrencyDialog(currency, this, [this] { onHide(); });
}

void StudioScene::leave(void (*openNext)()) {
    // This flag is not reset. If the home button wins while the salon's pictures load, the later
    // call from loadResEnd_callBack does nothing.
    if (std::exchange(m_leaving, true))
        return;
    // The registered call leads to this scene's top bar, so it is dropped before the next scene
    // opens.
    CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
    openNext();
}

void StudioScene::onkeyBack() {
    leave(openHome);
}

void StudioScene::loadGameRes() {
    TexturePreloadList pictures = prepareSalonVisit();
    // Keeps taps from the scene while the pictures load, since it is not marked as leaving until
    // they are ready.
    addTouchBlocker(this, kBackLayerName, kBackLayerZ);
    CGlobalData::getInstance().generateRoleAttribute(true, -1, -1);
    add(LoadingDlg::create(std::move(pictures)), m_loadingZ)->setLoadResCallBack([this] { loadResEnd_callBack(); });
}

void StudioScene::loadResEnd_callBack() {
    leave(openSalon);
}

bool StudioScene::top_touchBegin(const Touch& touch) {
    addTapSparkle(touch);
    return false;
}

void StudioScene::onLeaveStage() {
    timers().cancelAll();
    CAdsDelegate::getInstance().leaveScene();
}
