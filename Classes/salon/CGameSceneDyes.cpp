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

std::array<Rgb, 2> gradientPair(int index) {
    std::vector<Rgb> colors;
    CGlobalData::getInstance().getGradientHairColors(colors, index);
    return {colors.at(0), colors.at(1)};
}

Sprite* createSwatch(const char* picture, const char* gloss, const dye::Tint& tint) {
    Sprite* swatch = dye::createTintedSprite(picture, tint);
    addCentered(swatch, vkt_CreateSprite(gloss));
    return swatch;
}

Sprite* createGradientSwatch(int index) {
    const auto colors = gradientPair(index);
    return createSwatch("icon/gradient_ys.png", "icon/gradient_ksg.png", dye::flatTint(colors[0], colors[1]));
}

void addUnitsLabel(Node& entry, int tube) {
    GlyphLabel* units = entry.add(createDigitLabel("number/renwujiemian_1_5_3.png", readTube(tube).usableUnits), 10);
    units->setAnchor({1, 0.5f});
    units->setPosition(perVec2(0.8f, 0.25f, &entry));
}

/// The dye that fills a bottle of the panel, which is made when the bottle is first filled.
CHair* dyeIn(const Node& bottle, const char* picture, int tag) {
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
void load(CTool& tool, int tipTag, CHair* liquid, Rgb color, Rgb gradient) {
    auto* tip = tool.childWithTag<CHair>(tipTag);
    tip->setOpacity(kOpaqueHair);
    for (CHair* part : {tip, liquid})
        part->setHairColor(color, true, nullptr, gradient, false);
    tool.run(act::sequence({act::moveBy(0.1f, {0, 25}), act::moveBy(0.1f, {0, -25})}));
}

} // namespace

void CGameScene::addColorView() {
    if (!m_colorView)
        m_colorView = createViewColor();
    openPicker(m_colorView);
}

/// The newest tube comes first, and the built-in dyes last. An entry's tag is its place in the colour list, from 1.
PickerList* CGameScene::createViewColor() {
    const int tubes = isLevelMode() ? 0 : tidyTubes();
    const int rows = tubes + dye::kBuiltInColorCount;
    auto* list = make<PickerList>(rows);
    list->setName("m_colorView");
    for (int row = 0; row < rows; ++row) {
        const int index = row < tubes ? rows - 1 - row : row - tubes;
        Button* entry = list->addEntry(row, index + 1, [this](Node* tapped) { onBuyColol(*tapped); });
        addCentered(entry, createSwatch("icon/goumai_rsj_1.png", "icon/goumai_rsj_2.png",
                                        dye::flatTint(dye::setCarColorScence(index, 0))));
        if (row < tubes)
            addUnitsLabel(*entry, tubes - row);
        else if (CGlobalData::getInstance().getLevel() < kFirstDyeLevel + index)
            addLevelLock(*entry, CGlobalData::getColorUnlockNeedLevel(index + 1));
    }
    return list;
}

void CGameScene::onBuyColol(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    if (!offerIfLevelLocked(entry, NeedLevelIconType::Color))
        onHairColorSelEnd(entry);
}

void CGameScene::onHairColorSelEnd(const Node& entry) {
    m_selTube = std::max(entry.tag() - dye::kBuiltInColorCount, TubeLedger::kNoTube);
    m_curColor = dye::setCarColorScence(entry.tag() - 1, 0);

    CTool& brush = tool(ToolKind::ColorBrush);
    auto* bottle = brush.parent()->child<Sprite>(kBottleName);
    bottle->setFrame(vkt_GetSpriteFrame("icon/mf_pic_11.png"));
    load(brush, kBrushTipTag, dyeIn(*bottle, "gamescene/mf_pic_12.png", kColorInBottleTag), m_curColor, kWhite);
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
        Button* entry = list->addEntry(index, index, [this](Node* tapped) { onBuyGradient(*tapped); });
        entry->setName(kGradientKey);
        addCentered(entry, createGradientSwatch(index));
        if (CGlobalData::getInstance().getLevel() < kGradientLevel)
            addLevelLock(*entry, kGradientLevel);
        else if (m_gradientUnlocks[index] == 0)
            addPriceLock(*entry, priceOf(CGlobalData::getGradientJb(index), CGlobalData::getGradientZs(index)));
    }
    return list;
}

void CGameScene::onBuyGradient(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    if (priceOn(entry))
        offerForSale(entry, createGradientSwatch(entry.tag()));
    else if (!offerIfLevelLocked(entry, NeedLevelIconType::Gradient))
        onHairGradientSelEnd(entry);
}

void CGameScene::onHairGradientSelEnd(const Node& entry) {
    m_gradientColors = gradientPair(entry.tag());
    CTool& comb = tool(ToolKind::GradientComb);
    Node* bottle = comb.parent()->child(kGradientBottleName);
    bottle->removeChild(kEmptyGradientName);
    load(comb, kCombTipTag, dyeIn(*bottle, "icon/gradient_kyanse.png", kGradientInBottleTag), m_gradientColors[0],
         m_gradientColors[1]);
}
