/*
 * Builds the lists of dyes and gradients and loads the chosen one into the brush or the comb. In
 * the colour list the tags up to kBuiltInColorCount are built-in dyes and higher tags are the
 * player's own tubes, an arithmetic that createViewColor and onHairColorSelEnd must share. A
 * choice sets m_curColor or m_gradientColors, then tints the tool's tip and the liquid in its
 * bottle alike.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/customer/Dye.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"
#include "Classes/progress/UnlockList.h"
#include "Classes/salon/Levels.h"
#include "Classes/shop/LockCover.h"
#include "Classes/shop/PickerList.h"

namespace {

// The dye in each bottle on the panel.
constexpr int kColorInBottleTag = 1;
constexpr int kGradientInBottleTag = 10001;
/// A tube's number in the list has this tag plus its row.
constexpr int kUnitsTagBase = 200;

// Relies on at least two colours for the index, as at() throws when one is missing.
std::array<Rgb, 2> gradientPair(int index) {
    std::vector<Rgb> colors;
    CGlobalData::getInstance().getGradientHairColors(colors, index);
    return {colors.at(0), colors.at(1)};
}

Sprite* createSwatch(const char* picture, const char* gloss, Rgb color, Rgb secondColor) {
    Sprite* swatch = vkt_CreateSprite(picture);
    CGameScene::setImageColor(color, swatch, picture, secondColor);
    // The gloss is added as a separate sprite, so the tint of the picture does not touch it.
    addCentered(swatch, vkt_CreateSprite(gloss));
    return swatch;
}

Sprite* createGradientSwatch(int index) {
    const auto colors = gradientPair(index);
    return createSwatch("icon/gradient_ys.png", "icon/gradient_ksg.png", colors[0], colors[1]);
}

void addUnitsLabel(Node& entry, int tube, int row) {
    GlyphLabel* units = entry.add(createDigitLabel("number/renwujiemian_1_5_3.png", readTube(tube).usableUnits), 10);
    units->setTag(kUnitsTagBase + row);
    // Anchored at its right edge, so a longer number grows to the left and keeps its distance from
    // the entry's border.
    units->setAnchor({1, 0.5f});
    units->setPosition(perVec2(0.8f, 0.25f, &entry));
}

/// The dye that fills a bottle of the panel, which is made when the bottle is first filled.
CHair* dyeIn(const Node& bottle, const char* picture, int tag) {
    // The liquid is a sibling of the bottle, not its child, and is found again by tag. Two bottles
    // on one panel therefore need different tags, or they would share one liquid.
    Node* panel = bottle.parent();
    auto* liquid = panel->childWithTag<CHair>(tag);
    if (!liquid) {
        liquid = panel->add(CHair::createZx(picture, true));
        liquid->setPosition(bottle.position());
        liquid->setTag(tag);
    }
    return liquid;
}

/// Dyes the tool's tip and what is in its bottle. The tool hops for joy.
void load(CHair* tip, CHair* liquid, Rgb color, Rgb gradient) {
    tip->setOpacity(kOpaqueHair);
    for (CHair* part : {tip, liquid})
        part->setHairColor(color, true, nullptr, gradient, false);
    // The move goes up 25 and down 25, so the tool ends where it began.
    tip->parent()->run(act::sequence({act::moveBy(0.1f, {0, 25}), act::moveBy(0.1f, {0, -25})}));
}

} // namespace

void CGameScene::setImageColor(Rgb color, Sprite* sprite, const std::string& file, Rgb secondColor) {
    // If the picture cannot be loaded, the sprite stays as it is.
    if (std::optional<Image> image = Image::load(file))
        setCarColor(&*image, color, sprite, secondColor);
}

void CGameScene::setCarColor(Image* image, Rgb color, Sprite* sprite, Rgb secondColor) {
    dye::showTinted(image, sprite, dye::flatTint(color, secondColor));
}

// Shifts the current colour itself, so repeated calls add up. The result packs red into the lowest
// byte, then green, then blue: red 1, green 2 and blue 3 give 1 + 512 + 196608 = 197121.
int CGameScene::setCarColorScence(int shift) {
    m_curColor = dye::setColorNewDlg(m_curColor, shift);
    return m_curColor.r | m_curColor.g << 8 | m_curColor.b << 16;
}

void CGameScene::addColorView() {
    if (!m_colorView)
        m_colorView = createViewColor();
    openPicker(m_colorView);
}

/// The newest tube comes first, and the built-in dyes last. An entry's tag is its place in the colour list, from 1.
PickerList* CGameScene::createViewColor() {
    // Level mode offers no tubes, so there the list holds just the built-in dyes.
    const int tubes = isLevelMode() ? 0 : tidyTubes();
    const int rows = tubes + dye::kBuiltInColorCount;
    auto* list = make<PickerList>(rows);
    list->setName("m_colorView");
    for (int row = 0; row < rows; ++row) {
        // Turns a row into a place in the colour list, counted from 0. With 3 tubes and 10
        // built-in dyes, rows 0 to 2 give 12, 11 and 10, and rows 3 to 12 give 0 to 9. Row 0 thus
        // has tag 13 and shows the units of tube 3.
        const int index = row < tubes ? rows - 1 - row : row - tubes;
        Button* entry = list->addEntry(row, index + 1, [this](Node* sender) { menu_callBackColor(sender); });
        addCentered(entry, createSwatch("icon/goumai_rsj_1.png", "icon/goumai_rsj_2.png",
                                        dye::setCarColorScence(index, 0), kWhite));
        // Tubes show their remaining units and never get a level lock. Built-in dyes open one
        // level after another, the one with index 4 four levels after the first.
        if (row < tubes)
            addUnitsLabel(*entry, tubes - row, row);
        else if (CGlobalData::getInstance().getLevel() < kFirstDyeLevel + index)
            addLevelLock(*entry, CGlobalData::getColorUnlockNeedLevel(index + 1));
    }
    return list;
}

// Dyes carry no price, so the level is the only thing that can hold a choice back.
void CGameScene::onBuyColol(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    if (!offerIfLevelLocked(entry, NeedLevelIconType::Color, onUnlockedCololForSp))
        onHairColorSelEnd(entry);
}

void CGameScene::onUnlockedColol(const Node& sender) {
    unlockEntryOf(m_colorView, sender.tag());
}

void CGameScene::onHairColorSelEnd(const Node& entry) {
    // Reverses the numbering of the list: with 10 built-in dyes, tag 13 selects tube 3. Tags of
    // built-in dyes give zero or less and end up as kNoTube.
    m_selTube = std::max(entry.tag() - dye::kBuiltInColorCount, TubeLedger::kNoTube);
    const Tube chosen = m_selTube == TubeLedger::kNoTube ? Tube{.colorIndex = entry.tag()} : readTube(m_selTube);
    m_curColor = CGlobalData::getInstance().getAllHairColors().at(chosen.colorIndex);
    // Must follow the assignment above, since it moves m_curColor from the base colour to the
    // tube's shade. The packed return value is not needed here.
    setCarColorScence(chosen.shade);

    auto* bottle = tool(ToolKind::ColorBrush).parent()->child<Sprite>(kBottleName);
    bottle->setFrame(vkt_GetSpriteFrame("icon/mf_pic_11.png"));
    load(m_brushTip, dyeIn(*bottle, "gamescene/mf_pic_12.png", kColorInBottleTag), m_curColor, kWhite);
    // Depends on m_selTube, so it comes after the selection.
    showTubeUnits();
}

void CGameScene::addGradientView() {
    if (!m_gradientView)
        m_gradientView = createGradientView();
    openPicker(m_gradientView);
}

PickerList* CGameScene::createGradientView() {
    readUnlockList(kGradientKey, m_gradientUnlocks);
    auto* list = make<PickerList>(kGradientCount);
    list->setName("m_gradientView");
    for (int index = 0; index < kGradientCount; ++index) {
        // Here tags start at 0, so a tag is directly the index into m_gradientUnlocks and into the
        // gradient colours.
        Button* entry = list->addEntry(index, index, [this](Node* sender) { menu_callBackGradient(sender); });
        entry->setName(kGradientKey);
        addCentered(entry, createGradientSwatch(index));
        if (CGlobalData::getInstance().getLevel() < kGradientLevel)
            addLevelLock(*entry, kGradientLevel);
        else if (m_gradientUnlocks[index] == 0)
            addPriceLock(*entry, priceOf(CGlobalData::getGradientJb(index), CGlobalData::getGradientZs(index)))
                ->setTag(index);
    }
    return list;
}

void CGameScene::onBuyGradient(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    if (priceOn(entry))
        offerForSale(entry, createGradientSwatch(entry.tag()));
    else if (!offerIfLevelLocked(entry, NeedLevelIconType::Gradient, onUnlockedGradientForSp))
        onHairGradientSelEnd(entry);
}

// Keeps the pair in m_gradientColors and loads the comb with it, the first colour as the hair
// colour and the second as the gradient.
void CGameScene::onHairGradientSelEnd(const Node& entry) {
    m_gradientColors = gradientPair(entry.tag());
    Node* bottle = tool(ToolKind::GradientComb).parent()->child(kGradientBottleName);
    bottle->removeChild(kEmptyGradientName);
    load(m_combTip, dyeIn(*bottle, "icon/gradient_kyanse.png", kGradientInBottleTag), m_gradientColors[0],
         m_gradientColors[1]);
}
