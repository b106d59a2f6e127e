/*
 * For several screen shapes, the point where a tool acts is worked out and compared with the
 * tool's picture, which must have opaque ink close by. The test finds a tool in the scene by its
 * picture file, actingOffset gives the point relative to the tool's middle, and distanceToInk
 * measures from there.
 */
#include "Classes/customer/CTool.h"
#include "tests/support/GameTest.h"

#include <glm/geometric.hpp>

#include <limits>

namespace {

constexpr float kFurthestFromTip = 25;

/// The customer's hit test, seen from the middle of a tool whose panel is the one on show.
Vec2 actingOffset(const CTool& tool, Size window) {
    const Node& panel = *tool.parent();
    // The x is computed as if the panel were centred, because a waiting panel's real x may be off
    // screen; its y is used as it stands.
    const Vec2 panelCorner((window.width - panel.size().width) / 2, panel.localToWindow({0, 0}).y);
    // A height to width ratio of 1.78 gives an x shift of (1.49 - 1.78) * 300 + 100 = 13.
    const Vec2 hotShift((1.49f - window.height / window.width) * 300 + 100, -66.3f);
    const Vec2 tallShift = window.height >= 2 * window.width ? Vec2(94.5f, 70) : Vec2(0, 0);
    return hotShift + tallShift + tool.m_tipOffset - panelCorner;
}

float distanceToInk(const Image& picture, Vec2 fromMiddle) {
    // Offsets count y upwards but picture rows run downwards, hence the sign change: in a 100 by
    // 80 picture, offset 10,20 becomes point 60,20.
    const Vec2 point = Vec2(picture.width, picture.height) / 2.0f + Vec2(fromMiddle.x, -fromMiddle.y);
    // With no fully opaque pixel this value is returned and exceeds the allowed distance.
    float nearest = std::numeric_limits<float>::max();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y).a == 255)
                nearest = std::min(nearest, glm::distance(point, Vec2(x, y)));
    return nearest;
}

/// Also on the panels that wait outside the window.
const CTool* toolShowing(const Node& node, const std::string& file) {
    if (node.picture() == file)
        return dynamic_cast<const CTool*>(&node);
    for (const auto& child : node.children())
        if (const CTool* tool = toolShowing(*child, file))
            return tool;
    return nullptr;
}

class ToolTips : public GameTest, public testing::WithParamInterface<Size> {};

TEST_P(ToolTips, AreDrawnWhereTheToolsAct) {
    setScreenSize(GetParam());
    open("salon-free");
    for (const char* file :
         {"icon/mf_it_4.png", "icon/mf_it_5.png", "icon/mf_it_6.png", "icon/mf_it_7.png", "icon/mf_it_8.png",
          "icon/mf_it_9.png", "icon/mf_it_11.png", "icon/gradient_bimoren.png", "bianzi.png"}) {
        const CTool* tool = toolShowing(*scene(), file);
        ASSERT_NE(tool, nullptr) << file;
        const Image picture = Image::load(file).value_or(Image());
        EXPECT_LE(distanceToInk(picture, actingOffset(*tool, GetParam())), kFurthestFromTip) << file;
    }
}

// Only 720 by 1560 is at least twice as tall as wide, so it alone exercises tallShift.
INSTANTIATE_TEST_SUITE_P(Screens, ToolTips, testing::Values(Size{720, 1280}, Size{720, 1560}, Size{960, 1280}));

} // namespace
