// The sky and the meadow over which the home menu's four modes float, and the buttons at its edges.
#include "art/home/Scenery.h"
#include "art/home/Wheel.h"
#include "art/salon/Room.h"
#include "art/splash/Logo.h"

namespace art {
namespace {

using namespace scenery;

/// Taller than a room, so that a tall screen hardly enlarges it and the logo stays clear of the top bar.
constexpr int kBackdropHeight = 1520;

void drawSky(Canvas& c) {
    c.paint(linear({0, 0}, {0, kRoomHeight},
                   {{0, rgb(0x8A70EE)},
                    {0.2, rgb(0x69AEFA)},
                    {0.45, rgb(0x7FD6FB)},
                    {0.64, rgb(0xC7B8FA)},
                    {0.76, rgb(0xFFB3D9)},
                    {0.86, rgb(0xFFDFB0)}}));
    c.layer({.opacity = 0.26}, [&] { sunburst(c, {480, 800}, 1050, kWhite, 20); });
    // The erasing layer is nested in the rainbow's own layer, so it fades only the rainbow's feet,
    // between y 780 and 890, and leaves the sky behind them whole.
    c.layer({.opacity = 0.92, .blur = 0.8}, [&] {
        rainbow(c, {480, 1010}, 600, 25);
        c.layer({.blend = Blend::Erase}, [&] { c.paint(linear({0, 780}, {0, 890}, {kClear, kWhite})); });
    });

    constexpr std::array<Box, 8> kClouds{{{-50, 230, 260, 110},
                                          {780, 170, 250, 104},
                                          {400, 196, 210, 76},
                                          {-90, 800, 340, 124},
                                          {740, 830, 330, 140},
                                          {800, 560, 200, 80},
                                          {180, -14, 230, 84},
                                          {590, -10, 260, 90}}};
    // The clouds get seeds 1 to 8 in the order of the list, so one inserted in the middle changes
    // the seed of those after it. Only the two taller than 120, low in the sky, are fully opaque.
    int seed = 0;
    for (const Box& box : kClouds)
        c.layer({.opacity = box.h > 120 ? 1 : 0.7}, [&] { cloud(c, box, kLavender, ++seed); });

    balloon(c, {66, 590}, 1.4, kRose);
    balloon(c, {902, 470}, 1.1, kGold);
    balloon(c, {790, 752}, 0.78, kViolet);
    glitter(c, {20, 10, 920, 1000}, 70, 15, 21);
    Random random(8);
    for (int i = 0; i < 22; ++i) {
        // Even bubbles go to the left half and odd ones to the right, each in a band 42 below the
        // last, which spreads them evenly. Bubble 3, for instance, lands between x 480 and 940 and
        // y 326 and 366.
        const Vec place = random.in({i % 2 == 0 ? 20 : 480, 200 + i * 42, 460, 40});
        bubble(c, place, random.between(9, 24));
    }
}

// Painted from far to near: clouds, the far hills, the castle and its path, the trees, then the
// near hills and their flowers. Each step may cover the feet of the one before, so the order
// matters.
void drawMeadow(Canvas& c) {
    for (const Box& box : {Box{-60, 1110, 400, 150}, Box{380, 1170, 300, 100}, Box{720, 1110, 320, 130}})
        cloud(c, box, kBlush, static_cast<int>(box.w));
    hill(c, "M-20 1200 C120 1130 260 1190 400 1230 C600 1260 800 1150 980 1170 V1490 H-20 z", kMint.mix(kSky, 0.3));
    hill(c, "M300 1400 C440 1290 580 1276 690 1278 C800 1280 900 1300 980 1330 V1490 H300 z", kMint);
    castle(c, {688, 1297}, 1.5);
    c.outlined("M676 1299 C670 1330 560 1330 520 1370 C500 1400 520 1430 540 1490 H720 C640 1410 620 1384 660 1356 "
               "C700 1332 706 1316 701 1299 z",
               vertical({kCream, kPeach}), kWhite.alpha(0.7), 2);
    tree(c, {566, 1304}, 0.72, kPink);
    tree(c, {806, 1312}, 0.9, kLilac);
    tree(c, {902, 1330}, 1.35, kPink);
    tree(c, {58, 1270}, 1.4, kPink);
    hill(c, "M-20 1290 C140 1250 330 1300 470 1380 C500 1400 520 1430 530 1490 H-20 z", kLeaf.mix(kMint, 0.5));
    hill(c, "M690 1490 C700 1380 820 1336 980 1350 V1490 z", kLeaf.mix(kMint, 0.5));

    Random random(3);
    for (const Box& bed :
         {Box{10, 1316, 400, 110}, Box{760, 1366, 190, 64}, Box{470, 1322, 60, 20}, Box{730, 1316, 60, 24}}) {
        // The number grows with the bed's area but is at least two. The bed of 400 by 110 gets 2 +
        // 24 = 26 flowers, the one of 60 by 20 just 2.
        for (int i = 0; i < 2 + static_cast<int>(bed.w * bed.h / 1800); ++i) {
            const Vec place = random.in(bed);
            // Flowers lower in the picture are nearer and so larger: about 6 in radius at y 1316
            // and nearly 14 at y 1426.
            const double radius = 5 + (place.y - 1300) * 0.07;
            // The leaf comes first so that the flower covers its base.
            c.fill(leafShape(place, place + Vec{radius * 1.7, radius * 0.6}, radius * 0.8), kTeal);
            flower(c, place, radius, random.pick(std::array{kPink, kPearl, kLemon, kLilac}));
        }
    }
}

void drawBackdrop(Canvas& c) {
    constexpr double kLogoScale = 0.53;
    // The sky and the meadow use a room's coordinates. Half of the extra height goes above them
    // and half below, so anything drawn in here keeps its place relative to a room.
    c.at({0, (kBackdropHeight - kRoomHeight) / 2}, [&] {
        drawSky(c);
        drawMeadow(c);
        // Takes half of the scaled logo off {310, 294}, so that this point is the logo's middle
        // and changing the scale does not shift it.
        c.at(Vec{310, 294} - Vec{kLogoWidth, kLogoHeight} * (kLogoScale / 2), kLogoScale, [&] { drawLogo(c); });
    });
}

void drawWheelButton(Canvas& c) {
    // The face that roundButton returns sets the middle, one unit lower; the rest of the wheel is
    // placed from it.
    const Vec center = roundButton(c, c.box(), kGold).center() + Vec{0, 1};
    c.outlined(circle(center, 35), kWhite, kGold.darker(0.4), 1.5);
    wheelSectors(c, center, 33);
    // Four lines through the middle, 45 degrees apart, make eight spokes. The pearl drawn next
    // hides their crossing.
    for (int i = 0; i < 4; ++i)
        c.stroke(line(center + polar(33, 45 * i), center - polar(33, 45 * i)), kWhite, 1.5);
    pearl(c, center, 9, kGold);
    wheelPointer(c, center - Vec{0, 18}, 30);
}

void drawGamesButton(Canvas& c) {
    c.at(roundButton(c, c.box(), kTeal).center(), [&] {
        // Only the right half of the controller's outline is written out; symmetric adds the left.
        c.glossy(Path("M0 -17 H14 C26 -21 32 -10 35 8 C38 26 24 28 18 18 L13 11 H0").symmetric(), kPearl,
                 {.outline = 2, .shadow = 1.5});
        // The two bars share the middle {-17, -2}, and so form a cross.
        c.fill(rect({-26, -5.5, 18, 7}, 2) + rect({-20.5, -11, 7, 18}, 2), kViolet);
        pearl(c, {13, 1}, 5.5, kRose);
        pearl(c, {22, -6}, 5.5, kGold);
    });
}

void addParentsButton(Studio& studio, const std::string& name, Caption words) {
    studio.picture(name, 150, 58, [words](Canvas& c) { button(c, c.box(), kViolet, words); });
}

void addBackdrop(Studio& studio) {
    studio.localized("sy/ys_61_bg_1.jpg", kRoomWidth, kBackdropHeight, drawBackdrop);
    studio.picture("home/shouye_1_6.png", 104, 104, drawWheelButton);
    studio.picture("home/shouye_1_10.png", 104, 104, drawGamesButton);
    studio.picture("home/shouye_1_7.png", 104, 104, [](Canvas& c) { roundButton(c, c.box(), kViolet, Sign::Gear); });
    // Each language has a file name of its own here, so these are two plain pictures, each with a
    // single text.
    addParentsButton(studio, "parentsBtn_en.png", "Parents");
    addParentsButton(studio, "parentsBtn_zh.png", "家长须知");
}

const Assets kAssets(addBackdrop);

} // namespace
} // namespace art
