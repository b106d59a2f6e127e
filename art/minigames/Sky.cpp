// The flying bird, what it meets, and the country that passes beneath it.
#include "art/common/Controls.h"
#include "art/home/Scenery.h"
#include "art/minigames/Pieces.h"

namespace art {
namespace {

using critters::face;
using critters::Mood;

// The game puts the picture's middle at 0.7 of its height, so this one begins just behind the bottom bar.
constexpr int kLandscapeWidth = 1440;
constexpr int kLandscapeHeight = 720;

/// A hilly skyline whose two ends meet.
struct Ridge {
    double level;
    double swing;
    // Whole, so that both sines, with waves and waves + 1 turns, end where they began.
    int waves;
    double phase;

    double at(double x) const {
        // One full turn over the width, so x = 0 and x = 1440 give the same height. The sines add
        // up to at most 1.45, so level 410 with swing 34 stays between about 360 and 460.
        const double turn = 2 * kPi * x / kLandscapeWidth;
        return level + swing * (std::sin(turn * waves + phase) + 0.45 * std::sin(turn * (waves + 1) + 2 * phase));
    }
    // Sunk 14 below the skyline, so that what stands there shows no gap on a slope.
    Vec foot(double x) const { return {x, at(x) + 14}; }
};

void drawRidge(Canvas& c, const Ridge& ridge, Color color) {
    Path land;
    // Runs 40 past the sides and the bottom, so that the hill's own edges there fall outside the
    // picture.
    for (int x = -40; x <= kLandscapeWidth + 40; x += 8)
        land.lineTo({x, ridge.at(x)});
    land.lineTo({kLandscapeWidth + 40, kLandscapeHeight + 40}).lineTo({-40, kLandscapeHeight + 40}).close();
    scenery::hill(c, land, color);
}

void drawToadstoolHouse(Canvas& c, Vec foot, double scale, Color cap) {
    c.at(foot, scale, [&] {
        // The stalk rises to -62, above the cap's lower edge at about -48, and the cap is painted
        // over it.
        c.glossy(Path("M0 -62 H24 Q36 -24 30 0 H0").symmetric(), kCream, {.outline = 1.2});
        c.glossy("M-10 0 V-20 a10 10 0 0 1 20 0 V0 z", kWood, {.outline = 1});
        c.outlined(circle({18, -36}, 5.5), kLemon, kWood, 1.5);
        const Path roof = Path("M0 -112 C34 -112 56 -80 56 -60 Q54 -48 0 -48").symmetric();
        c.glossy(roof, cap, {.outline = 1.2, .shadow = 2});
        c.pattern(roof, {38, 18}, [&] { c.fill(ellipse({}, 7, 5.5), kWhite.alpha(0.9)); });
    });
}

/// Hides the fairground, which stands still behind the moving country.
void drawCloudBank(Canvas& c) {
    // Puffs take three sizes in turn, so their number must divide by 3 for the ends to match: with
    // 18, puff 0 and puff 18 are both the largest. Adding 3 keeps the index from going negative at
    // i = -1. The largest puffs, with radius and depth both 0.8 of a step, just touch top.
    const auto row = [&](int puffs, double top, const Paint& paint) {
        const double step = static_cast<double>(kLandscapeWidth) / puffs;
        Path bank = rect({-step, top + step * 0.6, kLandscapeWidth + 2 * step, kLandscapeHeight});
        for (int i = -1; i <= puffs; ++i) {
            const double radius = step * std::array{0.8, 0.58, 0.68}.at((i + 3) % 3);
            bank += circle({i * step, top + step * 0.8}, radius);
        }
        c.fill(bank, paint);
    };
    // From far to near: the puffs get fewer and larger, and the rows start lower.
    row(18, 2, linear({}, {0, 170}, {kWhite, kIce.mix(kSky, 0.2)}));
    row(12, 96, linear({0, 96}, {0, 300}, {kWhite, kLavender}));
    row(9, 210, linear({0, 210}, {0, 420}, {kWhite.mix(kBlush, 0.4), kPink.lighter(0.35)}));
}

/// Nothing but the clouds and ridges touches the left and right edges, and they repeat.
void drawLandscape(Canvas& c) {
    constexpr Ridge kFar{410, 34, 2, 0.4};
    constexpr Ridge kMiddle{520, 30, 3, 2.2};
    constexpr Ridge kNear{630, 18, 2, 4};
    drawCloudBank(c);
    scenery::balloon(c, {250, 260}, 1.1, kRose);
    scenery::balloon(c, {1040, 300}, 0.85, kGold);

    // Goes before the far ridge, which then hides its foot.
    scenery::castle(c, kFar.foot(640), 1.7);
    drawRidge(c, kFar, kLilac.lighter(0.25));
    for (const int x : {110, 200, 420, 900, 1010, 1290})
        scenery::tree(c, kFar.foot(x), 0.75, x % 20 == 0 ? kPink : kMint);
    drawRidge(c, kMiddle, kMint);
    drawToadstoolHouse(c, kMiddle.foot(290) + Vec{0, 16}, 1.35, kCherry);
    drawToadstoolHouse(c, kMiddle.foot(1090) + Vec{0, 16}, 1.5, kViolet);
    drawToadstoolHouse(c, kMiddle.foot(1200) + Vec{0, 20}, 0.9, kRose);
    // The place also picks the colour: for 500, 50 % 6 is 2.
    for (const int x : {90, 500, 790, 880, 1360})
        scenery::tree(c, kMiddle.foot(x) + Vec{0, 10}, 1.45, kRainbow.at(x / 10 % 6).lighter(0.2));
    drawRidge(c, kNear, kLeaf.lighter(0.2));
    Random random(9);
    // Runs from 26 to 1406, which keeps flowers of size 15 or less clear of the sides. The near
    // ridge lies no lower than about 656, so the lower bound for y stays at 678 or less, below the
    // upper bound of 698.
    for (int x = 26; x < kLandscapeWidth - 20; x += 46) {
        const double y = random.between(kNear.at(x) + 22, kLandscapeHeight - 22);
        const Color petals = random.pick(std::array{kPink, kPearl, kLemon, kLilac});
        flower(c, {x, y}, random.between(9, 15), petals);
    }
}

void drawTapHint(Canvas& c) {
    c.layer({.outline = 4, .shadow = 4}, [&] {
        c.glossy(polygon({{90, 10}, {138, 62}, {108, 62}, {108, 96}, {72, 96}, {72, 62}, {42, 62}}, 7), kLeaf);
    });
    for (const int radius : {26, 44})
        c.outlined(ring({90, 156}, radius, radius - 7), kWhite, kRose, 2);
    // Puts the fingertip, 46 right of and 46 below the hand's origin, on the middle of the rings
    // at (90, 156).
    c.at({44, 110}, [&] { drawPointingHand(c); });
}

void addTimePopUp(Studio& studio, const char* name, const char* amount, Color color) {
    // The painter copies the pointer and not the text, so amount must outlive it, as a string
    // literal does.
    studio.picture(name, 270, 130, [=](Canvas& c) {
        roundButton(c, {4, 14, 106, 106}, color, Sign::Clock);
        lettering(c, amount, {108, 2, 158, 126},
                  {.color = color.lighter(0.2), .edge = color.darker(0.45), .halo = 0.07});
    });
}

void drawAmount(Canvas& c, Vec center, const char* amount, Color color) {
    lettering(c, amount, Box::around(center, 58, 48), {.edge = color.darker(0.25), .edgeWidth = 0.15, .halo = 0.06});
}

void addSky(Studio& studio) {
    // One beat of the wings: down from 1 to -0.8, then back up to 0.6, from where it can start
    // again. The files count from 0 here.
    constexpr std::array kWingLifts{1.0, 0.3, -0.8, -0.35, 0.6};
    for (size_t i = 0; i < kWingLifts.size(); ++i)
        studio.cutout(numbered("minigame/BirdFly/bird_#.png", i), Box::around({}, 212, 170), [=](Canvas& c) {
            c.layer({.outline = 3, .shadow = 3}, [&] { critters::bird(c, kWingLifts.at(i)); });
        });

    // Wider than the pieces' 130, which leaves room for the glow and for the amount, whose box
    // reaches x = 75.
    constexpr Box kItemArea = Box::around({}, 190, 190);
    studio.cutout("minigame/BirdFly/x_ic_29.png", kItemArea, pieces::thundercloud);
    studio.cutout("minigame/BirdFly/x_ic_30.png", kItemArea, pieces::wingedStar);
    studio.cutout("minigame/BirdFly/x_ic_31.png", kItemArea, pieces::heartBalloon);
    studio.cutout("minigame/BirdFly/x_ic_32.png", kItemArea, pieces::pricklyBalloon);
    addTimePopUp(studio, "minigame/BirdFly/x_t_28.png", "+1", kLeaf);
    addTimePopUp(studio, "minigame/BirdFly/x_t_29.png", "+3", kLeaf);
    addTimePopUp(studio, "minigame/BirdFly/x_t_30.png", "-3", kCherry);
    studio.picture("minigame/BirdFly/x_ic_28.png", 220, 280, drawTapHint);
    studio.picture("minigame/BirdFly/xyx_bg_1.png", kLandscapeWidth, kLandscapeHeight, drawLandscape);
}

const Assets kAssets(addSky);

// Being constexpr, both layers are ready during static initialisation, though kAssets is defined
// above them.
constexpr Layer kFriendlyGlow{.outline = 3, .glow = 7, .glowColor = kLemon};
constexpr Layer kWarningGlow{.outline = 2.5, .outlineColor = kCherry, .glow = 5, .glowColor = kCherry};

} // namespace

void pieces::heartBalloon(Canvas& c) {
    c.stroke("M0 48 q-10 12 0 22 t0 20", kWhite, 3.5);
    // Face and amount stay outside the layer, so its outline and glow do not apply to them; the
    // three pieces below do the same.
    c.layer(kFriendlyGlow, [&] {
        c.glossy(polygon({{0, 34}, {10, 54}, {-10, 54}}, 3), kRose);
        heart(c, {0, -8}, 58);
    });
    face(c, {0, -14}, 0.66);
    drawAmount(c, {44, 36}, "+1", kLeaf);
}

void pieces::wingedStar(Canvas& c) {
    c.layer(kFriendlyGlow, [&] {
        // Wings first, so that the star covers their roots.
        c.bothSides(
            0, [&] { c.glossy("M22 -6 C34 -44 62 -52 80 -50 Q82 -34 70 -30 Q76 -16 60 -14 Q60 0 40 2 z", kPearl); });
        c.glossy(starShape({}, 64, 5, 0.58, 0.2), kGold);
    });
    face(c, {0, 0}, 0.58, Mood::Laughing);
    drawAmount(c, {46, 44}, "+3", kLeaf);
}

void pieces::pricklyBalloon(Canvas& c) {
    c.stroke("M0 48 l-7 12 12 10 -10 10 5 10", kPlum, 3);
    c.layer(kWarningGlow, [&] {
        c.glossy(starShape({0, -6}, 68, 12, 0.62, 0.03), kPlum.lighter(0.15), {.outline = 1.5});
        c.glossy(circle({0, -6}, 46), kViolet);
    });
    face(c, {0, -8}, 0.64, Mood::Cross);
    drawAmount(c, {46, 42}, "-3", kCherry);
}

void pieces::thundercloud(Canvas& c) {
    c.layer(kWarningGlow, [&] {
        // The bolt starts at y = 14, behind the cloud, which reaches down to 30 and is painted
        // after it.
        c.glossy(polygon({{-12, 14}, {22, 14}, {10, 42}, {28, 42}, {-12, 82}, {-2, 54}, {-22, 54}}, 1), kGold);
        c.glossy(capsule({-72, -22, 144, 52}) + circle({-30, -24}, 28) + circle({14, -30}, 36), rgb(0x7F7AA6));
    });
    face(c, {0, -6}, 0.72, Mood::Cross);
}

} // namespace art
