/*
 * Builds the tools on their panels from one fixed table, and answers questions about them.
 * addTool() sets the tag first, since later steps tell by it which tool they have; it then places
 * the tool, locks it where the level is too low and adds its parts, which start out unseen. Parts
 * are found again by tag and the padlock by name, while the lock itself is held in the tool's
 * tint.
 */
#include "Classes/salon/Tool.h"

#include "Classes/customer/CHair.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>
#include <array>

namespace {

using enum ToolKind;

// Columns are kind, panel, picture, place on the panel, offset of the tip, and whether a level can
// lock the tool. Every kind needs a row, because workingPicture() uses its search result without a
// check.
constexpr std::array<ToolLayout, 15> kTools{{
    {Foam, 0, "icon/mf_it_1_2.png", -200, 160, -15, 85, true},
    {Shower, 0, "icon/mf_it_2_2.png", 0, 160, -33, 20, true},
    {Dryer, 0, "icon/mf_dh_3.png", 200, 160, -90, -45, true},
    {Scissors, 1, "icon/mf_it_4.png", -200, 160, -90, 90, true},
    {Growth, 1, "icon/mf_it_6.png", 0, 160, -50, 60, true},
    {Thinning, 1, "icon/mf_it_5.png", 200, 160, -65, 60, true},
    {Straightener, 2, "icon/mf_it_7.png", -200, 160, -85, 80, true},
    {WaveIron, 2, "icon/mf_it_8.png", 0, 160, -70, 80, true},
    {CurlIron, 2, "icon/mf_it_9.png", 200, 160, -70, 80, true},
    {GradientComb, 3, "icon/gradient_bimoren.png", 195, 160, 0, 65, false},
    {ColorBrush, 3, "icon/mf_it_11.png", 25, 160, -50, 70, false},
    {UpdoBox, 3, "zaoxing/shuzi.png", -205, 155, -70, 95, false},
    {Braid, 4, "bianzi.png", -205, 155, -60, 80, true},
    {ClipBox, 4, "zhuanshi.png", 0, 155, -60, 80, false},
    {AccessoryBox, 4, "icon/mf_it_10.png", 200, 160, -20, 40, false},
}};

constexpr const char* kPadlockName = "lockSp";
// isLocked() compares with this tint, so giving it to a tool locks the tool, and another tint
// frees it.
constexpr Rgb kLockedTint{200, 200, 200};
constexpr float kTouchMargin = 30;

void addSpray(CTool& tool, const char* plist, Vec2 position, float scale, float rotation, int z) {
    // A spray that does not load is left out, and showSpray() then does nothing.
    if (Particles* spray = tool.add(Particles::load(plist), z)) {
        spray->setPosition(position);
        spray->setScale(scale * uiScaleX());
        spray->setRotation(rotation);
        spray->setTag(kSprayTag);
        spray->setVisible(false);
    }
}

void addBlades(CTool& scissors) {
    Sprite* blades = addSprite(&scissors, "jd_1.png", uiOffset(80, 180));
    blades->setTag(kBladesTag);
    blades->setVisible(false);
    // The animation is started while the blades are hidden, so showing them later is just a matter
    // of visibility.
    blades->run(act::forever(vkt_CreateAni({"jd_1.png", "jd_2.png", "jd_3.png", "jd_2.png", "jd_1.png"}, 0.05f)),
                kBladesTag);
}

/// The part that takes the dye. It is transparent until a dye is chosen.
void addTip(CTool& tool, const char* picture, Vec2 offset, int tag) {
    CHair* tip = tool.add(CHair::createZx(picture, true));
    tip->setPosition(perVec2Center(&tool) + offset);
    tip->setTag(tag);
    tip->setOpacity(0);
}

void addParts(CTool& tool) {
    switch (kindOf(tool)) {
    case Foam:
        return addSpray(tool, "paomo.plist", uiOffset(80, 90), 3, 0, -1);
    case Shower:
        return addSpray(tool, "penshui.plist", uiOffset(48, 112), 3, 0, -1);
    case Dryer:
        return addSpray(tool, "chuifengji.plist", uiOffset(20, 140), 2, 180, 0);
    case Scissors:
        return addBlades(tool);
    case ColorBrush:
        return addTip(tool, "icon/mf_it_11_2.png", {-1, 1}, kBrushTipTag);
    case GradientComb:
        return addTip(tool, "icon/gradient_bitou.png", {0, 0}, kCombTipTag);
    default:
        return;
    }
}

void lockIfOutOfReach(CTool& tool) {
    const auto& progress = CGlobalData::getInstance();
    // The needed level itself is enough: a tool that needs level 5 is free at 5 and locked at 4,
    // unless it counts as unlocked.
    if (progress.isToolUnlocked(tool.tag()) || progress.getToolUnlockNeedLevel(tool.tag()) <= progress.getLevel())
        return;
    tool.setTint(kLockedTint);
    addSprite(&tool, "icon/mf_lock.png", perVec2(0.6f, 0.5f, &tool))->setName(kPadlockName);
}

} // namespace

std::span<const ToolLayout> toolLayouts() {
    return kTools;
}

CTool* addTool(Node& panel, const ToolLayout& layout) {
    CTool* tool = panel.add(CTool::create(layout.picture), 1);
    tool->setTag(static_cast<int>(layout.kind));
    tool->m_tipOffset = uiOffset(layout.tipX, layout.tipY);
    // Measured from the middle of the panel's bottom edge. flyHome() brings the tool back to this
    // place.
    tool->m_homePos = Vec2(panel.width() / 2, 0) + uiOffset(layout.across, layout.height);
    tool->setPosition(tool->m_homePos);
    if (layout.lockable)
        lockIfOutOfReach(*tool);
    addParts(*tool);
    return tool;
}

std::string restingPicture(ToolKind kind) {
    // The kind's value is the number in the name: Shower gives icon/mf_it_2.png here, while its
    // row in the table has icon/mf_it_2_2.png.
    return format("icon/mf_it_%d.png", static_cast<int>(kind));
}

std::string workingPicture(ToolKind kind) {
    return std::ranges::find(kTools, kind, &ToolLayout::kind)->picture;
}

bool isLocked(const CTool& tool) {
    return tool.tint() == kLockedTint;
}

void onUnlockTool(CTool& tool) {
    // The white tint is what ends the lock for isLocked(); the padlock is only its picture.
    tool.setTint(kWhite);
    tool.removeChild(kPadlockName);
}

bool isTouchOn(const CTool& tool, Vec2 location) {
    const Vec2 margin = uiOffset(kTouchMargin, kTouchMargin);
    // The touch is first turned into the tool's own coordinates, so the test follows the tool
    // wherever it is.
    return Rect(0, 0, tool.width() + margin.x, tool.height() + margin.y).contains(tool.windowToLocal(location));
}

Action flyHome(const CTool& tool) {
    return act::moveTo(0.15f, tool.m_homePos);
}

void showSpray(CTool& tool, bool visible) {
    if (Node* spray = tool.childWithTag(kSprayTag))
        spray->setVisible(visible);
}
