/*
 * Fills a drawer with the accessories on offer and handles picking and buying them. An accessory
 * is usable if it is unlocked, granted for one use or freed in this drawer; others are veiled and
 * priced. In the tutorial one accessory alone can be bought, and a tapping finger leads from its
 * cell to the purchase dialog and back to the drawer. A pick also updates the tick on a request
 * that may be showing in the salon.
 */
#include "Classes/popups/CToolShiPinBoxDlg.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CShowTargetDlg.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr int kTutorialAccessory = 1;
constexpr int kFingerZ = 200;
constexpr float kRestBeforePurchase = 1.5f;
constexpr float kRestAfterPurchase = 0.25f;
constexpr int kAccessoryRequestTag = 8;

bool inTutorial() {
    return CGlobalData::getInstance().getYinDao() == kTutorialRunning;
}

void addTappingFinger(Node* parent, Vec2 position, float rest) {
    Sprite* finger = addFinger(parent, position, kFingerZ, Hand::Mirrored);
    finger->setName(kFingerName);
    startTapping(*finger, Hand::Mirrored, rest);
}

} // namespace

CToolShiPinBoxDlg::CToolShiPinBoxDlg() : m_accessories(accessoriesOnOffer()) {
    layOutDrawer(static_cast<int>(m_accessories.size()), [this](Node& cell, int row) { onCellProcess(cell, row); });
    addBoxCloseButton();
}

void CToolShiPinBoxDlg::useShiPinOnce(int listIndex) {
    setTag(listIndex);
    // The grant must be stored before the reload, because the cells ask for it as they are built.
    CGlobalData::getInstance().setShipinCanUseOnce(listIndex, true);
    upreloadData();
}

bool CToolShiPinBoxDlg::isUsable(int listIndex) const {
    auto& progress = CGlobalData::getInstance();
    return progress.isShiPinUnlocked(listIndex) || progress.getShipinCanUseOnce(listIndex) || wasFreed(listIndex);
}

void CToolShiPinBoxDlg::onCellProcess(Node& cell, int row) {
    // The row is a place in the offered list, while the button carries the accessory's own index,
    // so later steps do not depend on the order of the rows.
    const int listIndex = m_accessories[row];
    vktUISpriteEx* button = addItemButton(cell, accessoryIcon(listIndex), 0.5f, listIndex,
                                          [this](vktUISpriteEx& touched) { onToolItemTouch(touched); });
    addCentered(button, vkt_CreateSprite(kItemTilePicture), -1)->setName("di");
    if (isUsable(listIndex))
        return;

    addCentered(button, vkt_CreateSprite(kVeilPicture))->setName("meng");
    // This sprite is made just to measure the coin, whose width sets the price's distance from the
    // button's left edge.
    const float coinWidth = vkt_CreateSprite(kSmallCoinPicture)->width();
    addSignedNumber(cell, kSmallCoinPicture, kSmallPriceDigits,
                    CGlobalData::getInstance().getShiPinUnlockNeedGold(listIndex),
                    {button->bounds().x + 1.3f * coinWidth, 47 * uiScaleY()}, 0);
    if (listIndex == kTutorialAccessory && inTutorial())
        addTappingFinger(&cell, button->bounds().origin() + button->size().at(0, 0.25f), kRestBeforePurchase);
}

void CToolShiPinBoxDlg::onToolItemTouch(vktUISpriteEx& button) {
    const int listIndex = button.itemId();
    if (isUsable(listIndex)) {
        pick(listIndex);
        tickRequest(listIndex);
    } else if (!inTutorial()) {
        // Outside the tutorial any locked accessory can be bought; during it, a touch on a locked
        // one other than the tutorial's does nothing.
        offerForSale(UnlockType::Accessory, listIndex);
    } else if (listIndex == kTutorialAccessory) {
        offerInTutorial(button);
    }
}

void CToolShiPinBoxDlg::offerInTutorial(vktUISpriteEx& button) {
    CUnlockTools* dialog = offerForSale(UnlockType::Accessory, button.itemId());
    // The callback reads the finger point and the accessory from the dialog, so the dialog must
    // still exist when it runs.
    dialog->setUnlockedCall(guarded(this, [this, dialog] { onUnlockedToolYd(*dialog); }));
    dialog->setFingerPoint(button.localToWindow({0, 0}));
    // The first finger hangs on the cell, the button's parent, and has done its work once the sale
    // is open.
    button.parent()->removeChild(kFingerName);
}

void CToolShiPinBoxDlg::onUnlockedToolYd(const CUnlockTools& dialog) {
    // This finger is added to the drawer itself, so it does not depend on a cell, and it rests
    // 0.25 seconds where the first rested 1.5.
    addTappingFinger(this, dialog.getFingerPoint(), kRestAfterPurchase);
    onUnlockedTool(dialog.getShiPinTag());
}

/// A free play may show a request for one accessory, whose tick has that accessory's number as its tag.
void CToolShiPinBoxDlg::tickRequest(int listIndex) const {
    const Node* requests = descendant(parent(), {kTopUiNodeName, "daoju"});
    // Picking a different accessory hides the tick again, since visibility is set from the
    // comparison both ways. Without a request on the screen nothing happens.
    if (Node* mark = descendant(requests ? requests->childWithTag(kAccessoryRequestTag) : nullptr, {"1"}))
        mark->setVisible(mark->tag() == CGlobalData::getInstance().getShiPinNumByToolIndex(listIndex));
}
