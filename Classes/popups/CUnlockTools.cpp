/*
 * Offers one locked item at its price and, for accessories and hair clips, a video beside the
 * payment. The type given at construction picks the price table, the picture, the buttons and the
 * unlock record, and the item index is the key into them. A tap on the pay button runs
 * onUnlockBtn, which spends the price, records the unlock in CGlobalData and then finishes through
 * the base class.
 */
#include "Classes/popups/CUnlockTools.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/BuyPopup.h"
#include "Classes/shop/CurrencyDialog.h"
#include "Classes/shop/CurrencyPictures.h"

namespace {

constexpr const char* kTitlePicture = "dj_t_21.png";
constexpr int kFingerZ = 100;
constexpr float kFingerRest = 0.5f;

/// Two buttons side by side are smaller, and grow less.
void shareRow(vktUISpriteEx& button, float fractionX) {
    // The x comes from the parent's width and the y is left alone, so a button placed in the
    // middle keeps its height. The fractions 0.28 and 0.72 lie 0.22 to either side of the centre.
    button.setX(fractionX * button.parent()->width());
    button.setScale(0.85f);
    button.setPressZoom(0.05f);
}

} // namespace

CUnlockTools::CUnlockTools(UnlockType type, int itemIndex) : m_unlockType(type), m_itemIndex(itemIndex) {
    addSprite(getBackground(), kTitlePicture, uiOffset(330, 270));
    addPrice();
    addItemPicture();
    addButtons();
}

CUnlockTools::~CUnlockTools() {
    releasePictures({kTitlePicture, kCoinPicture});
}

// Tools and colours cost coins. The other two types pass both of their table entries to priceOf,
// which settles currency and amount. The return after the switch serves a type value outside the
// enumerators.
Price CUnlockTools::price() const {
    switch (m_unlockType) {
    case UnlockType::Tool:
        return {Currency::Coins, CGlobalData::getToolUnlockNeedGold(m_itemIndex)};
    case UnlockType::Color:
        return {Currency::Coins, CGlobalData::getColorUnlockNeedGold(m_itemIndex)};
    case UnlockType::Accessory:
        return priceOf(CGlobalData::getInstance().getShiPinUnlockNeedGold(m_itemIndex),
                       CGlobalData::getShiPinUnlockNeedZs(m_itemIndex));
    case UnlockType::HairClip:
        return priceOf(CGlobalData::getToolUnlockNeedGoldForBianzi(m_itemIndex),
                       CGlobalData::getToolUnlockNeedGoldForBianziZs(m_itemIndex));
    }
    return {Currency::Coins, kUnobtainable};
}

void CUnlockTools::addPrice() {
    const Price asked = price();
    Sprite* icon = addSprite(getBackground(), picturesOf(asked.currency).icon, uiOffset(265, 190));
    icon->setName("goldIcon");
    // The distance is a share of the icon's width, so it follows the size of the currency's
    // picture.
    addNumberFrom(getBackground(), kAmountDigits, asked.amount, icon->position() + Vec2(0.65f * icon->width(), 0));
}

void CUnlockTools::addItemPicture() {
    switch (m_unlockType) {
    case UnlockType::Tool:
        addCentered(plate(), vkt_CreateSprite(toolIcon(m_itemIndex)));
        break;
    case UnlockType::Color:
        addDyeBottle(plate(), {hairColorAt(m_itemIndex)});
        break;
    case UnlockType::Accessory:
        addCentered(plate(), vkt_CreateSprite(accessoryIcon(m_itemIndex)));
        break;
    case UnlockType::HairClip:
        addCentered(plate(), vkt_CreateSprite(format("faqia/faqia%d.png", m_itemIndex)));
        break;
    }
}

void CUnlockTools::addButtons() {
    Node* panel = getBackground();
    const Vec2 middle{panel->width() / 2, 90 * uiScaleY()};
    vktUISpriteEx* pay =
        addCaptionedButton(panel, kGreenButtonPicture, "dj_t_20.png", middle, [this] { onUnlockBtn(); });
    pay->setName("unlockBtn");
    // The finger is attached to the pay button, so it goes along when shareRow moves that button
    // below.
    if (CGlobalData::getInstance().getYinDao() == kTutorialRunning)
        startTapping(*addFinger(pay, perVec2(0.75f, 0.2f, pay), kFingerZ), Hand::Plain, kFingerRest);

    // Tools and colours stop here, with the pay button alone in the middle.
    if (m_unlockType != UnlockType::Accessory && m_unlockType != UnlockType::HairClip)
        return;

    vktUISpriteEx* video = addTouchSprite(panel, kGreenButtonPicture, middle, [this] { vedio_callBack(); });
    pay->setZ(video->z() + 1); // its finger reaches over the other button
    labelAsVideoButton(*video);
    shareRow(*pay, 0.28f);
    shareRow(*video, 0.72f);
}

void CUnlockTools::onUnlockBtn() {
    if (isBusy())
        return;
    const Price asked = price();
    // Nothing is recorded until spend succeeds, so a payment that fails leaves the item locked and
    // the getGouMai count as it was.
    if (!spend(asked)) {
        hide();
        openCurrencyDialog(asked.currency);
        return;
    }
    auto& progress = CGlobalData::getInstance();
    if (progress.m_isFreeMode)
        progress.setGouMai(progress.getGouMai() + 1);
    // The purchase is recorded before finishUnlock, so whatever that sets off already finds the
    // item unlocked.
    markAsBought();
    finishUnlock();
}

void CUnlockTools::markAsBought() const {
    auto& progress = CGlobalData::getInstance();
    switch (m_unlockType) {
    case UnlockType::Tool:
        return progress.setUnlockedTool(m_itemIndex);
    case UnlockType::Color:
        return progress.setUnlockedColor(m_itemIndex);
    case UnlockType::Accessory:
        return progress.setUnlockedShiPin(m_itemIndex);
    case UnlockType::HairClip:
        return progress.setUnlockedBianzi(m_itemIndex);
    }
}
