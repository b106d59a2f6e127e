#pragma once

#include "Classes/popups/CNeedToolUnlockLevelDialog.h"
#include "Classes/popups/CUnlockTools.h"
#include "Classes/popups/ItemTable.h"

#include <set>

/// Base of the boxes that list tools, colours or accessories. The player picks one, or unlocks it first.
class ItemBoxDialog : public SparkleDialog {
public:
    /// Receives the box, whose tag is the item that was picked.
    const Callback& getItemTouchCall() const { return m_itemTouchCall; }
    void setItemTouchCall(Callback callback) { m_itemTouchCall = std::move(callback); }

    /// Kept for the owner.
    bool getNeedRemoveSpriteFrame() const { return m_needRemoveSpriteFrame; }
    void setNeedRemoveSpriteFrame(bool needed) { m_needRemoveSpriteFrame = needed; }

protected:
    static constexpr const char* kVeilPicture = "icon/renwujiemian_1_5_1.png";
    static constexpr const char* kSmallCoinPicture = "common/renwujiemian_1_5_4.png";
    static constexpr const char* kSmallPriceDigits = "number/renwujiemian_1_5_5.png";

    /// Makes the box a drawer of one column that slides in from the right.
    void layOutDrawer(int rows, RowFiller fillRow);
    void addTable(Vec2 position, ItemTableShape shape, int rows, RowFiller fillRow);
    void addBoxCloseButton();
    void upreloadData() { m_table->reloadData(); }

    /// Tells the owner and closes.
    void pick(int item);
    /// A video frees an item only for as long as the box is open.
    bool wasFreed(int item) const { return m_freed.contains(item); }
    void onUnlockedTool(int item);
    CUnlockTools* offerForSale(UnlockType type, int item);
    void offerBeforeLevel(int level, NeedLevelIconType icon, int iconIndex, int item);

private:
    Callback unlocking(int item);

    vktUITableView* m_table = nullptr;
    Callback m_itemTouchCall;
    std::set<int> m_freed;
    bool m_needRemoveSpriteFrame = true;
};
