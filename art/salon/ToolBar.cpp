// The tools as the tool bar shows them. Each is posed so that its tip lies where the game lets it act.
#include "art/kit/Kit.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

constexpr Layer kSticker{.outline = 3, .shadow = 3.5};
constexpr Color kSampleHair = rgb(0xF5AE4A);
// The tool and its separate dye picture share this angle; if the two differed, the dye would not
// lie along the bristles. The comb's angle below works the same way.
constexpr double kBrushLean = -35;
constexpr double kCombLean = -22;

/// Poses a tool: its origin goes to `offset` from the picture's centre.
Painter posed(Vec offset, double scale, double degrees, const Painter& tool) {
    // The painter runs after this function has returned, so it holds its own copies of the pose
    // and of `tool`, not references.
    return [=](Canvas& c) { c.at(offset, scale, degrees, [&] { tool(c); }); };
}

// Fixes the opening, which turns a two-argument drawing function into a Painter that `posed`
// accepts.
Painter shears(void (*draw)(Canvas&, double), double opening) {
    return [=](Canvas& c) { draw(c, opening); };
}

/// A lock that hangs from `top` and swings `waves` times.
Path wavySpine(Vec top, double swing, double waves) {
    // Sixty steps of 2.2 make the lock 132 long. Dividing by 60.0 keeps the fraction; integer
    // division would give 0 for all points but the last.
    Path spine;
    for (int i = 0; i <= 60; ++i)
        spine.lineTo(top + Vec{swing * std::sin(i / 60.0 * waves * 2 * kPi), i * 2.2});
    return spine;
}

void drawStraightening(Canvas& c) {
    // The middle lock is painted last, over its neighbours. Roots are spread 0.4 times as far as
    // the ends: for x -68 the root is at -58 - 5.2 = -63.2, so the hair fans out downwards.
    for (const int x : {-68, -42, -55})
        tools::hairLock(c, line({-58 + (x + 55) * 0.4, -56}, {x, 76}), 19, kSampleHair);
    posed({-12, -8}, 0.98, -46, tools::straightener)(c);
}

void drawWaving(Canvas& c) {
    for (const int x : {-60, -44})
        tools::hairLock(c, wavySpine({x, -54}, 8, 2.2), 21, kSampleHair);
    posed({-6, -6}, 1, -42, tools::waver)(c);
}

void drawCurling(Canvas& c) {
    // The dark back halves of all turns are painted before the first front half, so no back piece
    // crosses a front one. Both loops go from the lowest turn up, letting a higher turn overlap
    // the one below; turn 6 sits at y 68, scaled to 0.58.
    for (int turn = 6; turn >= 0; --turn) {
        c.at({-54, -40 + turn * 18}, 1 - turn * 0.07, [&] {
            c.glossy(taper("M14 -2 L-12 12", 9, 11, 9), kSampleHair.darker(0.22), {.outline = 1.6, .shine = 0});
        });
    }
    for (int turn = 6; turn >= 0; --turn) {
        c.at({-54, -40 + turn * 18}, 1 - turn * 0.07,
             [&] { c.glossy(taper("M-16 -7 Q-4 4 16 1", 9, 16, 9), kSampleHair, {.outline = 1.8}); });
    }
    posed({-4, -6}, 0.98, -42, tools::curler)(c);
}

void drawRestingShampoo(Canvas& c) {
    posed({0, -2}, 0.95, 0, tools::shampoo)(c);
    tools::foam(c, {44, 58}, 26, 2);
    bubble(c, {-56, -40}, 13);
    bubble(c, {50, -44}, 10);
}

void drawPouringShampoo(Canvas& c) {
    posed({2, -8}, 0.92, -62, tools::shampoo)(c);
    tools::foam(c, {-76, 8}, 18, 5);
}

void drawRestingShower(Canvas& c) {
    posed({4, 0}, 0.94, 0, tools::shower)(c);
    for (const Vec drop : {Vec{-58, 18}, Vec{-34, 30}, Vec{-54, 52}})
        c.glossy(dropShape(drop, 7).rotated(18, drop), kSky, {.outline = 1.5});
}

/// The salon's sheets are not loaded on every screen, so each of their frames is also a file.
void addFrameAndFile(Studio& studio, const char* sheet, const std::string& name, int width, int height,
                     const Painter& painter) {
    // The same painter and size serve both outputs, so the sheet's frame and the file cannot drift
    // apart.
    studio.frame(sheet, name, width, height, painter);
    studio.picture(name, width, height, painter);
}

// One row of the tool table. The painter draws about the origin, and `centered` or `fitInto` later
// brings it into a picture. Rows that leave out `icon` get 0, which means no small picture.
struct Tool {
    const char* file;
    int width;
    int height;
    Painter painter;
    int icon = 0; ///< The number of its small picture, if it has one.
};

std::vector<Tool> allTools() {
    const Painter dryer = posed({0, -2}, 0.94, 0, tools::dryer);
    return {
        {"icon/mf_it_1.png", 170, 196, drawRestingShampoo, 1},
        {"icon/mf_it_1_2.png", 200, 190, drawPouringShampoo},
        {"icon/mf_it_2.png", 170, 190, drawRestingShower, 2},
        {"icon/mf_it_2_2.png", 170, 190, posed({0, 4}, 0.94, -8, tools::shower)},
        {"icon/mf_it_3.png", 190, 190, dryer, 3},
        {"icon/mf_dh_3.png", 190, 196, dryer},
        {"icon/mf_it_4.png", 226, 226, posed({-14, -14}, 0.96, -45, shears(tools::scissors, 9)), 4},
        {"icon/mf_it_5.png", 196, 190, posed({-6, -6}, 0.96, -46, shears(tools::thinningShears, 14)), 5},
        {"icon/mf_it_5_2.png", 196, 190, posed({-6, -6}, 0.96, -46, shears(tools::thinningShears, 5))},
        {"icon/mf_it_6.png", 124, 180, posed({0, 0}, 0.97, 0, tools::growthSpray), 6},
        {"icon/mf_it_7.png", 222, 216, drawStraightening, 7},
        {"icon/mf_it_8.png", 196, 204, drawWaving, 8},
        {"icon/mf_it_9.png", 190, 204, drawCurling, 9},
        {"icon/mf_it_10.png", 176, 184, posed({0, -4}, 1, 0, tools::jewelBox), 10},
        {"icon/mf_it_11.png", 170, 204, posed({4, 4}, 0.95, kBrushLean, tools::dyeBrush)},
        {"icon/gradient_bimoren.png", 176, 200, posed({42, -4}, 0.9, kCombLean, tools::gradientComb)},
        {"zaoxing/shuzi.png", 130, 186, posed({0, -2}, 0.95, 0, tools::updoStand)},
        {"bianzi.png", 170, 210, posed({-4, -8}, 0.92, -36, tools::braid), 11},
        {"zhuanshi.png", 186, 180, posed({0, -8}, 0.96, 0, tools::clipCushion)},
    };
}

// The layer encloses the whole tool, so its finish applies to the parts together. An empty Layer
// leaves out the sticker's outline and shadow, as the dye pictures need.
Painter centered(const Layer& finish, const Painter& painter) {
    return [=](Canvas& c) { c.layer(finish, [&] { c.at(c.center(), [&] { painter(c); }); }); };
}

void addTools(Studio& studio) {
    for (const Tool& tool : allTools()) {
        addFrameAndFile(studio, "icon/gametools", tool.file, tool.width, tool.height, centered(kSticker, tool.painter));
        if (tool.icon == 0)
            continue;
        // Copies the whole Tool into the painter, because the table is a temporary that ends with
        // the loop. The icon reuses the large picture's pose, fitted into a 90 by 90 box that sits
        // 2 above the middle.
        addFrameAndFile(studio, "icon/iconItem1", numbered("icon/mf_ic_#.png", tool.icon), 108, 108, [=](Canvas& c) {
            c.layer({.outline = 2, .shadow = 2}, [&] { fitInto(c, c.box().inset(9).moved(0, -2), tool.painter); });
        });
    }
    addFrameAndFile(studio, "icon/gametools", "icon/mf_bt_1.png", 88, 88,
                    [](Canvas& c) { roundButton(c, c.box(), kGold.mix(kOrange, 0.5), Sign::Back); });

    // The game hangs the dye of the brush one pixel up and to the left.
    studio.picture("icon/mf_it_11_2.png", 170, 204, centered({}, posed({5, 5}, 0.95, kBrushLean, tools::dyeOnBrush)));
    // Size, offset, scale and lean repeat those of icon/gradient_bimoren.png, so the dye falls on
    // the teeth when the pictures are laid over each other. Change both together.
    studio.picture("icon/gradient_bitou.png", 176, 200,
                   centered({}, posed({42, -4}, 0.9, kCombLean, tools::dyeOnComb)));
    // The opening shrinks with the frame number, 21, 12, then 3 degrees, so playing the frames in
    // order closes the scissors.
    for (int frame = 1; frame <= 3; ++frame)
        studio.picture(numbered("jd_#.png", frame), 236, 170,
                       centered(kSticker, posed({6, 0}, 0.98, -90, shears(tools::scissors, 30 - 9 * frame))));
}

// Built during static initialization, this object is what passes `addTools` on; no other code here
// calls it.
const Assets kAssets(addTools);

} // namespace
} // namespace art
