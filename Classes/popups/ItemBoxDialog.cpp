/*
 * Gives the item boxes their table, their close button and the two outcomes of a tap: picking an
 * item, or offering a locked one. Both kinds of offer pass on a callback that leads to
 * onUnlockedTool, which notes the item as freed and reloads the rows.
 */
#include "Classes/popups/ItemBoxDialog.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"

void ItemBoxDialog::layOutDrawer(int rows, RowFiller fillRow) {
    Node* drawer = initPanel("common/renwujiemian_1_4.png", kNoMaskColor);
    drawer->setName("m_background");
    drawer->setAnchor({1, 0.5f});
    // The anchor is the right edge, so the drawer starts beyond the window. At a width of 600 its
    // right edge lies 882 past the window's, and its left edge 282.
    drawer->setPosition(perVec2(1, 0.5f) + Vec2(1.5f * drawer->width() - 18, 0));
    addTable({drawer->width() / 4 + 14, 375 * uiScaleY()}, {.height = 700, .rowHeight = 130, .headroom = kListHeadroom},
             rows, std::move(fillRow));
}

void ItemBoxDialog::addTable(Vec2 position, ItemTableShape shape, int rows, RowFiller fillRow) {
    m_table = addItemTable(getBackground(), position, shape, rows, std::move(fillRow));
    m_table->setName("m_toolList");
}

void ItemBoxDialog::addBoxCloseButton() {
    addSmallCloseButton(*this, uiOffset(660, 857));
}

void ItemBoxDialog::pick(int item) {
    if (isHiding())
        return;
    // The tag is set before the call because the receiver reads the picked item from it.
    setTag(item);
    m_itemTouchCall(this);
    hide();
}

void ItemBoxDialog::onUnlockedTool(int item) {
    constexpr float kReloadDelay = 0.1f;
    // Noted before the reload, so that the rows filled then find the item through wasFreed.
    m_freed.insert(item);
    timers().after("upreloadData", kReloadDelay, [this] { upreloadData(); });
}

Callback ItemBoxDialog::unlocking(int item) {
    return guarded(this, [this, item] { onUnlockedTool(item); });
}

CUnlockTools* ItemBoxDialog::offerForSale(UnlockType type, int item) {
    auto* dialog = make<CUnlockTools>(type, item);
    dialog->setTag(item);
    dialog->setShiPinTag(item);
    dialog->setUnlockedCall(unlocking(item));
    dialog->show();
    return dialog;
}

void ItemBoxDialog::offerBeforeLevel(int level, NeedLevelIconType icon, int iconIndex, int item) {
    CNeedToolUnlockLevelDialog::open(*director().runningScene(), level, icon, iconIndex, unlocking(item));
}
