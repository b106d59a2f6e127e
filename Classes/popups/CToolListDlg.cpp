/*
 * Lays the salon tools out in a scrolling grid and lets the player pick one. Cells are filled row
 * by row, and locked tools are darkened, padlocked and marked with their level. A touch picks a
 * usable tool, and otherwise opens the level offer or the sale, depending on the player's level.
 */
#include "Classes/popups/CToolListDlg.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

CToolListDlg::CToolListDlg() {
    const float middle = initPanel("common/mf_bg_4.png")->width() / 2;
    addBoxCloseButton();
    addSprite(getBackground(), "dj_t_19.png", {middle, 800 * uiScaleY()});
    addTable({middle, 385 * uiScaleY()}, {.height = 640, .rowHeight = 220}, gridRows(kListedToolCount),
             [this](Node& cell, int row) { onCellProcess(cell, row); });
}

bool CToolListDlg::isUsable(int tool) const {
    return CGlobalData::getInstance().isToolUnlocked(tool) || wasFreed(tool);
}

void CToolListDlg::onCellProcess(Node& cell, int row) {
    for (int column = 0; column < kGridColumns; ++column) {
        // Tools count from 1, so with three columns row 3 begins with tool 10.
        const int tool = row * kGridColumns + column + 1;
        // The last row may be only partly filled; ten tools leave two of its places empty.
        if (tool > kListedToolCount)
            return;
        vktUISpriteEx* button = addItemButton(cell, toolIcon(tool), columnFraction(column), tool,
                                              [this](vktUISpriteEx& touched) { onToolItemTouch(touched.itemId()); });
        if (isUsable(tool))
            continue;
        button->setTint(kLockedTint);
        addCentered(button, vkt_CreateSprite(kPadlockPicture));
        // A needed level of 1 or less says nothing to the player, so the padlock stands alone.
        if (const int level = CGlobalData::getInstance().getToolUnlockNeedLevel(tool); level > 1)
            addSignedNumber(cell, kSmallLevelWord, kSmallLevelDigits, level,
                            Vec2(button->position().x, 0) + uiOffset(10, 35), 5);
    }
}

void CToolListDlg::onToolItemTouch(int tool) {
    const auto& progress = CGlobalData::getInstance();
    // The level offer takes this level twice, as the number to show and as the index from which it
    // finds the tool's picture.
    const int level = progress.getToolUnlockNeedLevel(tool);
    if (isUsable(tool))
        pick(tool);
    else if (progress.getLevel() < level)
        offerBeforeLevel(level, NeedLevelIconType::Tool, level, tool);
    else
        offerForSale(UnlockType::Tool, tool);
}
