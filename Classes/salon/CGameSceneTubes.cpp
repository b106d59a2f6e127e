/*
 * Records which dye tube each part of the hairstyle wears, and shows the result as icons along the
 * top and as a number beside the brush. setSg turns a piece into a ledger entry, jisuanHy writes
 * the brush's tube or none into it, and addXsPing rebuilds the icons and then renews the number.
 * The icons follow the ledger only when addXsPing runs. jisuanHy and hyCz call it themselves,
 * setSgJl does not.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/Dye.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/Tubes.h"
#include "Classes/shop/TopBar.h"

#include <algorithm>

namespace {

/// The icon of a worn tube has this tag plus the first entry that wears it.
constexpr int kWornTubeTagBase = -888;
// Also the size to which the shake in refuseEmptyBrush returns.
constexpr float kUnitsLabelScale = 2;
constexpr int kShakeTag = 1;

/// The glyph of "/" is a times sign.
GlyphLabel* createCountLabel(std::string text) {
    return createDigitLabel("gamescene/renwu_xiaoshiguan_3.png", std::move(text), 11, '/');
}

Sprite* createWornTubeIcon(int tube, int wearers) {
    // Tubes are numbered after the built-in colours: tube 1 gives the index kBuiltInColorCount,
    // tube 2 the next one.
    const Rgb color = dye::setCarColorScence(dye::kBuiltInColorCount - 1 + tube, 0);
    Sprite* icon = dye::createTintedSprite("gamescene/renwu_xiaoshiguan_2.png", {color});
    icon->setName(format("set%d", tube));
    addCentered(icon, vkt_CreateSprite("gamescene/renwu_xiaoshiguan_1.png"));
    GlyphLabel* count = icon->add(createCountLabel(format("/%d", wearers)));
    count->setName("1");
    // The tag holds the plain number, so it can be read without taking the text apart.
    count->setTag(wearers);
    count->setPosition(perVec2(0.75f, 0.75f, icon));
    return icon;
}

} // namespace

void CGameScene::setSg(CHair& piece, bool removing) {
    // The whole updo shares one entry, whichever overlay was dyed. Any other piece has its own
    // entry by its worn position.
    if (piece.getHairPos() == CHair::HairPosUpdo) {
        addZxSg(piece, removing);
        jisuanHy(TubeLedger::kUpdoEntry, removing);
    } else {
        jisuanHy(static_cast<std::size_t>(piece.wornPosition()), removing);
    }
}

/// The updo's other overlays take the dye of this one.
void CGameScene::addZxSg(const CHair& overlay, bool gradient) {
    for (CHair* other : m_role->overlays())
        if (other != &overlay)
            other->recolor(gradient ? m_gradientColors[0] : m_curColor, gradient ? m_gradientColors[1] : kWhite);
}

void CGameScene::jisuanHy(std::size_t entry, bool removing) {
    // m_selTube may itself be kNoTube, when the brush carries a colour from no tube. The entry is
    // then emptied just as in removing.
    m_tubes.wear(entry, removing ? TubeLedger::kNoTube : m_selTube);
    addXsPing();
}

void CGameScene::setSgJl(std::size_t piece, bool setAside) {
    if (setAside)
        m_tubes.setAside(piece);
    else
        m_tubes.putBack(piece);
}

void CGameScene::hyCz() {
    m_tubes.giveAllBack();
    addXsPing();
}

void CGameScene::addXsPing() {
    const TubeLedger::Entries& worn = m_tubes.worn();
    const float lift =
        static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXSh()) - m_goldExpNode->bannerOffset();
    float across = 0.78f;
    for (auto entry = worn.begin(); entry != worn.end(); ++entry) {
        const int tag = kWornTubeTagBase + static_cast<int>(entry - worn.begin());
        // Done for every entry before anything is decided, so icons of tubes that are no longer
        // worn disappear as well.
        removeChildWithTag(tag);
        // A tube gets one icon, at the first entry that wears it. If the entries are 2, none, 2
        // and 5, entry 0 shows tube 2 worn twice, entry 2 is skipped, and entry 3 shows tube 5
        // with the tag -885.
        if (*entry == TubeLedger::kNoTube || std::ranges::find(worn, *entry) != entry)
            continue;
        Sprite* icon = add(createWornTubeIcon(*entry, static_cast<int>(std::ranges::count(worn, *entry))));
        icon->setTag(tag);
        icon->setPosition(perVec2(across, 0.87f) + Vec2(0, lift));
        // Moves on after an icon and not after a skipped entry, so the row has no gaps: 0.78,
        // 0.715, 0.65 and so on.
        across -= 0.065f;
    }
    showTubeUnits();
}

/// The number beside the brush, which is there while the brush carries a tube's colour.
void CGameScene::showTubeUnits() {
    Node* panel = tool(ToolKind::ColorBrush).parent();
    // The old label goes first, so there is never more than one under this name.
    panel->removeChild(kUnitsLabelName);
    if (m_selTube == TubeLedger::kNoTube)
        return;
    // While a tube is selected its bottle has to be on the brush's panel, because the label is
    // placed by it.
    const Node* bottle = panel->child(kBottleName);
    GlyphLabel* label = panel->add(createCountLabel(toStr(readTube(m_selTube).usableUnits)));
    label->setName(kUnitsLabelName);
    label->setScale(kUnitsLabelScale);
    label->setPosition(bottle->position() + bottle->size().at(0.25f, -0.25f));
}

/// True, and the number says why, when the brush's tube is used up.
bool CGameScene::refuseEmptyBrush() {
    // A colour from no tube cannot run out.
    if (m_selTube == TubeLedger::kNoTube || readTube(m_selTube).usableUnits > 0)
        return false;
    Node* label = m_dragTool->parent()->child(kUnitsLabelName);
    // TouchMoved asks again at each movement, and without this test the shake would start anew
    // each time.
    if (!label->isRunning(kShakeTag)) {
        label->run(act::repeat(2, act::sequence({act::scaleTo(0.1f, 3.0f), act::scaleTo(0.1f, kUnitsLabelScale)})),
                   kShakeTag);
    }
    // Tells TouchMoved to leave the brush in its place.
    return true;
}
