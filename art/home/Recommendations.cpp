// Posters for our three other games.
#include "art/home/Scenery.h"

namespace art {
namespace {

using namespace scenery;

// Leaves are set in pairs from the root upwards, each pair 5 shorter than the one below, starting
// at 70. The length would reach 0 at a fifteenth joint, so a stem cut into more points needs a
// smaller step. The stem is stroked last to cover the leaves' inner ends.
void drawFern(Canvas& c, Vec root, double degrees) {
    c.at(root, 1, degrees, [&] {
        const Path stem = "M0 0 Q-10 -150 50 -270";
        double length = 70;
        for (const Vec joint : stem.points(12)) {
            c.glossy(leafShape(joint, joint + Vec{-length, -24}, length * 0.3) +
                         leafShape(joint, joint + Vec{length, -10}, length * 0.3),
                     kSilver.mix(kMint, 0.35), {.outline = 1.5});
            length -= 5;
        }
        c.stroke(stem, kTeal, 4);
    });
}

void drawPalace(Canvas& c) {
    c.paint(vertical({kSky, kIce, kBlush}));
    rainbow(c, {300, 620}, 330, 16);
    hill(c, "M-10 660 Q300 560 610 660 V910 H-10 z", kMint);
    // The hill's crest is at y 610 and the castle's foot at 650, so the castle must follow the
    // hill to stand on its slope instead of sinking behind it.
    castle(c, {300, 650}, 3.6);
    c.bothSides(300, [&] { drawFern(c, {50, 860}, -6); });
}

void drawPebbles(Canvas& c) {
    c.paint(vertical({kLemon, kPeach, kPink}));
    sunburst(c, {300, 450}, 420, kWhite);
    cloud(c, {-10, 300, 210, 80}, kPink, 2);
    cloud(c, {410, 390, 200, 76}, kPink, 5);
    balloon(c, {490, 360}, 1.1, kRose);
    c.fill(rect({0, 540, 600, 200}), vertical({kSky, kMint}));
    c.pattern(rect({0, 550, 600, 140}), {90, 30},
              [&] { c.stroke("M-20 0 q10 8 20 0 q10 8 20 0", kWhite.alpha(0.7), 3); });
    hill(c, "M-10 660 Q300 610 610 680 V910 H-10 z", kPeach);
    double y = 660;
    double radius = 150;
    // Stacks the stones from the bottom up, each 0.8 times the size of the last. The first two
    // have radii 150 and 120 and centres at 660 and 552. Their half heights, 69 and 55, add up to
    // more than the 108 between them, so they overlap and no gap shows. The sine gives each stone
    // a different tilt of at most 5 degrees that is the same on every run.
    for (const Color color : {kViolet, kSky, kLeaf, kGold, kRose}) {
        c.glossy(ellipse({300, y}, radius, radius * 0.46).rotated(std::sin(radius) * 5, {300, y}), color,
                 {.shadow = 5});
        // The step uses the radius of the stone just drawn, so it must come before the radius
        // shrinks.
        y -= radius * 0.72;
        radius *= 0.8;
    }
    c.at({84, 735}, 1, -16, [&] { star(c, {}, 38, kOrange); });
    c.at({526, 790}, 1, 20, [&] { star(c, {}, 28, kRose); });
    diamond(c, {508, 712}, 28);
    pearl(c, {76, 820}, 16);
}

void drawMill(Canvas& c) {
    c.paint(vertical({kViolet.darker(0.4), kViolet, kPink}));
    hill(c, "M-10 700 Q300 610 610 700 V910 H-10 z", kTeal);
    c.bothSides(300, [&] {
        tree(c, {150, 700}, 0.9, kLilac);
        tree(c, {76, 750}, 1.25, kPink);
        flower(c, {70, 820}, 16, kLemon);
        flower(c, {196, 730}, 12, kBlush);
    });
    c.glossy(polygon({{250, 440}, {350, 440}, {390, 690}, {210, 690}}, 10), kCream);
    c.glossy("M236 446 Q300 320 364 446 z", kRose);
    c.outlined(rect({272, 606, 56, 84}, 20), vertical({kLemon, kGold}), kCocoa);
    // Four sails a quarter turn apart, at 35, 125, 215 and 305 degrees. Each is drawn along the x
    // axis from the hub, with its cloth on one side of the arm. The arm comes after the cloth to
    // cover its edge, and the golden pearl afterwards hides where the arms meet.
    for (int i = 0; i < 4; ++i) {
        c.at({300, 440}, 1, 35 + 90 * i, [&] {
            c.glossy(rect({40, 0, 140, 44}, 5), kBlush);
            c.stroke("M75 0 v44 M110 0 v44 M145 0 v44 M40 22 h140", kWood, 2);
            c.rod("M0 0 H184", kWood, 8);
        });
    }
    pearl(c, {300, 440}, 16, kGold);
    for (const Vec place : {Vec{80, 330}, Vec{520, 300}, Vec{96, 560}, Vec{510, 540}}) {
        // The glow fades to a transparent version of its own colour, so it has no visible rim
        // against the sky.
        c.fill(circle(place, 70), outward({kLemon.alpha(0.7), kLemon.alpha(0)}));
        c.glossy(capsule(Box::around(place, 30, 74)), kCherry);
        c.glossy(ellipse(place, 34, 30), kOrange.lighter(0.2));
        c.stroke(ellipse(place, 16, 30), kLemon, 2);
    }
}

// Registers one poster. The scene must cover the whole 600 by 900 picture, for it is painted first
// and the lettering, button and frame go on top. The lambda copies its captures, so it stays valid
// if it is run after this function has returned.
void addPoster(Studio& studio, int number, Caption title, void (*scene)(Canvas&)) {
    studio.localized(numbered("AD_bg_0#.jpg", number), 600, 900, [=](Canvas& c) {
        scene(c);
        glitter(c, {20, 20, 560, 560}, 24, 15, number);
        lettering(c, title, {50, 40, 500, 190}, kGoldLettering);
        button(c, {140, 760, 320, 106}, kLeaf, Sign::Download, {"Get it", "下载"});
        const Path border = rect(c.box().inset(11));
        // The inner outline is reversed so that it cuts a hole, leaving a frame 22 wide. The
        // border at an inset of 11 runs along the frame's middle, and its dashes of length 0 make
        // dots, 29 apart.
        c.glossy(rect(c.box()) + rect(c.box().inset(22), 30).reversed(), kLilac, {.shadow = 4, .shine = 0, .depth = 5});
        c.dashed(border, kWhite.alpha(0.85), 7, 0, 29);
    });
}

void addRecommendations(Studio& studio) {
    addPoster(studio, 1, {"Silver Fern\nPalace", "银蕨宫殿"}, drawPalace);
    addPoster(studio, 2, {"Bright\nPebble", "闪亮石子"}, drawPebbles);
    addPoster(studio, 3, {"Lantern\nMill", "灯笼磨坊"}, drawMill);
    studio.picture("AD_return.png", 60, 60, [](Canvas& c) { roundButton(c, c.box(), kRose, Sign::Close); });
}

const Assets kAssets(addRecommendations);

} // namespace
} // namespace art
