// The four mode buttons: each a scene on a cloud, with its name on a ribbon.
#include "art/home/Modes.h"

#include "art/home/Scenery.h"

namespace art {
namespace {

struct Mode {
    int number;
    int width;
    int height;
    double shownAt; ///< The scale that the menu gives the button.
    void (*scene)(Canvas&);
    Caption title;
    Color color;
    Box ribbon;       ///< About the button's centre, on screen.
    Vec englishLabel; ///< Where the menu puts the label's centre, about the button's.
    Vec chineseLabel;
};

const std::array<Mode, 4> kModes{{
    {1, 360, 444, 1, drawColorLabScene, {"Color Lab", "调色屋"}, kOrange, {-124, 112, 264, 78}, {-8, 8}, {-19, 8}},
    {2,
     420,
     470,
     0.9,
     drawFreeStylingScene,
     {"Free Style", "自由造型"},
     kViolet,
     {-162, 104, 280, 80},
     {-72, 37},
     {-72, 60}},
    {3, 460, 520, 0.9, drawSalonScene, {"Play Salon", "美发闯关"}, kRose, {-154, 114, 332, 94}, {-26, -32}, {-49, -49}},
    {4, 380, 490, 1, drawWardrobeScene, {"Dress Up", "时尚换装"}, kTeal, {-160, 80, 272, 78}, {-37, 86}, {-21, 85}},
}};

void drawButton(Canvas& c, const Mode& mode) {
    const Box cloud = mode.ribbon.inset(-14, -14).moved(0, 2);
    c.at(c.center(), 1 / mode.shownAt, [&] {
        c.layer({.outline = 4, .shadow = 5}, [&] {
            mode.scene(c);
            scenery::cloud(c, cloud, mode.color.lighter(0.65), mode.number);
        });
    });
}

// The menu places each language's label differently; the picture makes up for that, so the ribbon stays on its cloud.
void drawLabel(Canvas& c, const Mode& mode) {
    const Vec place = c.language() == Language::Chinese ? mode.chineseLabel : mode.englishLabel;
    c.at(c.center() - place, 1 / mode.shownAt, [&] { ribbon(c, mode.ribbon, mode.title, mode.color); });
}

void addModes(Studio& studio) {
    for (const Mode& mode : kModes) {
        studio.picture(numbered("sy/ys_61_bt_#.png", mode.number), mode.width, mode.height,
                       [&mode](Canvas& c) { drawButton(c, mode); });
        studio.localized(numbered("sy_61_t_#.png", mode.number), 520, 580, [&mode](Canvas& c) { drawLabel(c, mode); });
    }
    studio.picture("sy/ys_61_pic_1_1.png", 32, 48, [](Canvas& c) {
        c.glossy(dropShape({16, 30}, 11), kGold, {.outline = 2});
    });
    studio.picture("sy/ys_61_pic_3.png", 420, 380, [](Canvas& c) {
        c.at(c.center() + Vec{-5, 42}, 1 / 0.9, [&] { drawFreeStylingSparkles(c); });
    });
    studio.picture("sy/ys_61_pic_4.png", 220, 300, [](Canvas& c) {
        c.layer({.outline = 2.5}, [&] { c.at({110, 286}, [&] { drawGirlInGown(c); }); });
    });
    studio.picture("sy/ys_61_pic_5.png", 400, 180, [](Canvas& c) {
        c.at(c.center() + Vec{55, -30}, [&] { drawWardrobeTrinkets(c); });
    });
}

const Assets kAssets(addModes);

} // namespace
} // namespace art
