/*
 * Fills a drawer with dye bottles, the player's own tubes first and the built-in colours after
 * them. Each row is turned into a colour number, which is what the buttons carry and what the
 * touch handler receives. A colour that cannot be used yet is veiled and shows either a price or a
 * needed level. A touch then picks the colour, offers it for sale or opens the level offer, by the
 * same tests that chose the marks.
 */
#include "Classes/popups/CToolHairColorBoxDlg.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"

namespace {

bool isBelowLevelOf(int color) {
    return CGlobalData::getInstance().getLevel() < CGlobalData::getColorUnlockNeedLevel(color);
}

/// A number that ends near the button's lower right corner.
void addCornerNumber(Node& cell, const Node& button, const char* digits, int number, float y) {
    // Anchored at its right edge, the number grows to the left as it gains digits.
    addNumberFrom(&cell, digits, number, Vec2(button.position().x, 0) + uiOffset(45, y))->setAnchor({1, 0.5f});
}

} // namespace

// Outside free mode the count is 0 and the drawer holds built-in colours alone. The count is fixed
// here, before the rows are laid out, because the mapping from row to colour depends on it.
CToolHairColorBoxDlg::CToolHairColorBoxDlg() : m_tubeCount(CGlobalData::getInstance().m_isFreeMode ? tidyTubes() : 0) {
    layOutDrawer(m_tubeCount + dye::kBuiltInColorCount, [this](Node& cell, int row) { onCellProcess(cell, row); });
}

bool CToolHairColorBoxDlg::isUsable(int color) const {
    return CGlobalData::getInstance().isColorUnlocked(color) || wasFreed(color);
}

void CToolHairColorBoxDlg::onCellProcess(Node& cell, int row) {
    // The tubes are shown first, although they come last in the colour list.
    const bool isTube = row < m_tubeCount;
    // With two tubes, row 0 becomes the first place after the built-in colours, and row 2 becomes
    // place 0, which is colour 1.
    const int listIndex = isTube ? row + dye::kBuiltInColorCount : row - m_tubeCount;
    const int color = listIndex + 1;
    vktUISpriteEx* button = addItemButton(cell, kItemTilePicture, 0.5f, color,
                                          [this](vktUISpriteEx& touched) { onToolItemTouch(touched.itemId()); });
    addDyeBottle(button, {setCarColorScence(listIndex, 0)});
    if (isTube)
        addCornerNumber(cell, *button, "number/renwujiemian_1_5_3.png", readTube(row + 1).usableUnits, 50);
    if (!isUsable(color))
        addLock(cell, *button, color);
}

void CToolHairColorBoxDlg::addLock(Node& cell, Node& button, int color) {
    addCentered(&button, vkt_CreateSprite(kVeilPicture));
    // Reaching the needed level exactly is enough: the colour then shows its price and no padlock.
    if (!isBelowLevelOf(color)) {
        addSprite(&cell, kSmallCoinPicture, {button.bounds().x + 50, 47 * uiScaleY()})->setAnchor({1, 0.5f});
        addCornerNumber(cell, button, kSmallPriceDigits, CGlobalData::getColorUnlockNeedGold(color), 47);
        return;
    }
    constexpr float kLevelScale = 0.85f;
    addCentered(&button, vkt_CreateSprite(kPadlockPicture));
    const Vec2 joint = Vec2(button.position().x, 0) + uiOffset(5, 50);
    // The word ends at the joint and the number is centred a little to its right, so the pair
    // keeps its place on the button.
    Sprite* word = addSprite(&cell, kSmallLevelWord, joint);
    word->setAnchor({1, 0.5f});
    word->setScale(kLevelScale);
    Label* level =
        addNumberFrom(&cell, kSmallLevelDigits, CGlobalData::getColorUnlockNeedLevel(color), joint + Vec2(20, 0));
    level->setAnchor({0.5f, 0.5f});
    level->setScale(kLevelScale);
}

void CToolHairColorBoxDlg::onToolItemTouch(int color) {
    if (isUsable(color))
        pick(color);
    else if (isBelowLevelOf(color))
        offerBeforeLevel(CGlobalData::getColorUnlockNeedLevel(color), NeedLevelIconType::Color, color, color);
    else
        offerForSale(UnlockType::Color, color);
}
