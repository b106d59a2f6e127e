/*
 * Handles a tap on a wardrobe row. An unlocked item is worn at once; a locked one opens a popup
 * that offers payment or a video. Both ways end in wear, but record the unlock differently.
 */
#include "Classes/dressup/ClothingSc.h"

#include "Classes/bridge/VideoRequest.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/BuyPopup.h"
#include "Classes/shop/LockCover.h"

namespace {

constexpr int kVideoBlockerZ = 1100;

} // namespace

// Rows live as long as the scene, so its callbacks may keep them.

void ClothingSc::onBuy(Node& row, const WardrobeItem& item) {
    vkt_PlayEffect(kButtonSound);
    if (!lockCoverOf(row)) {
        wear(row, item);
        return;
    }
    showBuyPopup(*this, row,
                 {.preview = vkt_CreateSprite(item.icon),
                  .previewOffset = item.kind ? Vec2(0, 0) : Vec2(-2, 5),
                  .onBuy = [this, &row, item] { onUnlockBtn(row, item); },
                  .onVideo = [this, &row, item] { showShiPing(row, item); }});
}

void ClothingSc::onUnlockBtn(Node& row, const WardrobeItem& item) {
    if (payForEntry(*this, row)) {
        m_unlocks.unlockForGood(item);
        wear(row, item);
    }
}

void ClothingSc::showShiPing(Node& row, const WardrobeItem& item) {
    // The unlock is kept in the hide call until the video ends, so it must be set before the
    // request. The item is captured as a copy, the row by reference.
    setHideCall([this, &row, item] { jiesuo(row, item); });
    requestVideo(*this, addTouchBlocker(this, kZpLayerName, kVideoBlockerZ),
                 {.delay = 0, .onRewarded = [this] { spJiesuo1(); }, .onCancelled = [this] { spJiesuo2(); }});
}

void ClothingSc::spJiesuo1() {
    // Only a rewarded video comes through here; a cancelled one goes straight to spJiesuo2, which
    // just brings the banner back.
    getHideCall()();
    spJiesuo2();
}

void ClothingSc::spJiesuo2() {
    CGlobalData::getInstance().setBannerVisible(true);
}

void ClothingSc::jiesuo(Node& row, const WardrobeItem& item) {
    if (unlockEntry(*this, row)) {
        m_unlocks.unlockByVideo(item);
        wear(row, item);
    }
}
