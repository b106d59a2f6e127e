/*
 * Holds what the picker lists share: the panel they slide in on, the level and price offers, and
 * the unlocking by coins or video. A list joins the panel when it is first opened and is
 * afterwards only shown or hidden. A purchase pays first and then stores the flag, while a video
 * runs the call kept by setHideCall and stores nothing.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/bridge/VideoRequest.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/UnlockList.h"
#include "Classes/shop/BuyPopup.h"
#include "Classes/shop/LockCover.h"
#include "Classes/shop/PickerList.h"

namespace {

constexpr int kListZ = 100;
constexpr int kVideoBlockerZ = 3001;

} // namespace

void CGameScene::openPicker(PickerList* list) {
    // Must come before the early return: closePicker hides the panel but not the list, so a list
    // that is still marked visible needs the panel back.
    m_pickerPanel->setVisible(true);
    if (list->parent() && list->visible())
        return;
    for (Node* other : m_pickerPanel->children())
        other->setVisible(false);
    if (!list->parent())
        m_pickerPanel->add(list, kListZ);
    list->setVisible(true);

    const float width = m_pickerPanel->width();
    // Stops a slide that is still running, whose remaining movement would otherwise add to the new
    // one.
    m_pickerPanel->stopActions();
    // The slide starts one panel width further right than it ends. With a window 1000 wide and a
    // panel 200 wide, x goes from 1282 to 1082.
    m_pickerPanel->setPosition(windowSize().width + 1.5f * width - 18, windowCenter().y);
    m_pickerPanel->run(act::moveBy(0.15f, {-width, 0}));
    removeLayer(vktUIDialog::kPanelName, false);
}

void CGameScene::closePicker() {
    removeLayer(vktUIDialog::kPanelName, true);
}

void CGameScene::removeLayer(std::string_view name, bool hidePicker) {
    if (auto* layer = child<ColorLayer>(name))
        layer->remove();
    if (hidePicker)
        m_pickerPanel->setVisible(false);
}

/// Nothing happens before the list is built, or without such an entry.
void CGameScene::unlockEntryOf(const PickerList* list, int tag) {
    if (Node* entry = list ? list->childWithTag(tag) : nullptr)
        removeLockCover(*entry);
}

void CGameScene::setUnLockBuffer(const std::string& key, std::span<const int> flags) {
    writeUnlockList(key, flags);
}

/// True for an entry that the player's level does not allow yet. `unlock` runs if she then watches the video.
bool CGameScene::offerIfLevelLocked(Node& entry, NeedLevelIconType kind,
                                    const std::function<void(Node& cover)>& unlock) {
    const std::optional<int> level = levelNeededFor(entry);
    if (!level)
        return false;
    Node* cover = lockCoverOf(entry);
    CNeedToolUnlockLevelDialog::open(*this, *level, kind, entry.tag(),
                                     guarded(cover, [cover, unlock] { unlock(*cover); }));
    // Tells the caller that the tap has been used up, so that it does not put the item on.
    return true;
}

void CGameScene::offerForSale(Node& entry, Node* preview, Vec2 previewOffset) {
    // The callbacks hold the entry by reference, so its list must stay alive while the popup is
    // open.
    showBuyPopup(*this, entry,
                 {.preview = preview,
                  .previewOffset = previewOffset,
                  .onBuy = [this, &entry] { onUnlockBtn(entry); },
                  .onVideo = [this, &entry] { vedio_callBack(entry); }});
}

/// A second finger can still be on the button when the first has started the video, and then buys nothing.
void CGameScene::onUnlockBtn(Node& entry) {
    // The order matters: while the video layer is up, payForEntry is not even called. A failed
    // payment leaves the flags untouched.
    if (child(kSpLayerName) || !payForEntry(*this, entry))
        return;
    if (entry.name() == kGradientKey) {
        m_gradientUnlocks.at(entry.tag()) = 1;
        setUnLockBuffer(kGradientKey, m_gradientUnlocks);
    } else {
        // Updo tags start at 1 and gradient tags at 0, so updo 1 owns flag 0 while gradient 0
        // needs no shift.
        m_updoUnlocks.at(entry.tag() - 1) = 1;
        setUnLockBuffer(kUpdoKey, m_updoUnlocks);
    }
    vkt_PlayEffect(kRewardSound);
}

void CGameScene::vedio_callBack(Node& entry) {
    addTouchBlocker(this, kSpLayerName, kVideoBlockerZ);
    // Stored before the video is requested, because vedioPlayEnd_callBackUp fetches this call to
    // free the entry.
    setHideCall([this, &entry] { onUnlockBtnForSp(entry); });
    requestVideo(
        *this, nullptr,
        {.onRewarded = [this] { vedioPlayEnd_callBackUp(); }, .onCancelled = [this] { vedioPlayEnd_callBack1(); }});
}

void CGameScene::vedioPlayEnd_callBackUp() {
    getHideCall()();
    vedioPlayEnd_callBack1();
}

// Runs after a reward as well as after a cancel, so the touch blocker is removed either way.
void CGameScene::vedioPlayEnd_callBack1() {
    removeTouchBlocker(this, kSpLayerName);
    CGlobalData::getInstance().setBannerVisible(true);
}

/// Nothing is stored: a video frees an item for this play only.
void CGameScene::onUnlockBtnForSp(Node& entry) {
    unlockEntry(*this, entry);
}
