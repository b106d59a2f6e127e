// The little theatre of the interlude, with its props.
#include "art/kit/Kit.h"

namespace art {
namespace {

// Where the wall ends and the floor begins. On the 1600 high stage that leaves 560 for the floor.
constexpr double kFloorTop = 1040;

void drawStage(Canvas& c) {
    c.paint(linear({0, 0}, {0, kFloorTop}, {kViolet, kLilac, kBlush}));
    c.pattern(rect({0, 0, c.width(), kFloorTop}), {120, 110}, [&] {
        c.fill(starShape({0, 0}, 17), kWhite.alpha(0.16));
    });
    // The beam widens from 120 to 700 and runs on to y = 1240, but the floor, painted later, hides
    // all below 1040. The pale ellipse at y = 1230, 680 wide, carries its light on across the
    // boards.
    c.soft(polygon({{420, 0}, {540, 0}, {830, 1240}, {130, 1240}}), kLemon.lighter(0.6).alpha(0.4), 22);
    glitter(c, {100, 250, 760, 700}, 26, 17, 5);

    const Box floor{0, kFloorTop, c.width(), c.height() - kFloorTop};
    c.fill(rect(floor), vertical({kWood.lighter(0.15), kWood.lighter(0.45), kWood}));
    // The joints are 74 apart at the wall and 150 at the front, which gives the perspective. Seven
    // to either side are enough to pass the edges: the last one starts 518 from the middle, and
    // the picture is 480 wide on each side.
    for (int plank = -7; plank <= 7; ++plank)
        c.stroke(line({480 + plank * 74, floor.y}, {480 + plank * 150, floor.bottom()}), kCocoa.alpha(0.2), 3);
    c.soft(rect({-40, floor.y, floor.w + 80, 22}), kPlum.alpha(0.25), 10);
    c.glossy(rect({-20, floor.y - 30, floor.w + 40, 32}), kPearl);
    c.soft(ellipse({480, 1230}, 340, 96), kCream.alpha(0.75), 16);
    // The outer blooms stand higher, at y = 1347, 1371, 1395, 1371 and 1347. The fourth takes
    // colour 5 in place of 3.
    for (int bloom = 0; bloom < 5; ++bloom)
        flower(c, {240 + bloom * 120, 1395 - std::abs(bloom - 2) * 24}, 26, kRainbow.at(bloom == 3 ? 5 : bloom));
}

// Nothing here changes with y, so the strip of 32 can be repeated or stretched downwards without a
// seam.
void drawCurtain(Canvas& c) {
    constexpr int kFolds = 5;
    const double fold = (c.width() - 8.0) / kFolds;
    // At a width of 360 a fold is 70.4 wide. The extra unit closes the gaps between folds, and the
    // gold band from x = 346 covers the end of the last one at 353.
    for (int index = 0; index < kFolds; ++index)
        c.fill(rect({index * fold, 0, fold + 1, c.height()}),
               horizontal({kBerry, kRose, kPink, kRose, kBerry.darker(0.12)}));
    c.fill(rect({c.width() - 14, 0, 14, c.height()}), cylinder(kGold));
}

void drawValance(Canvas& c) {
    constexpr double kSwag = 240;
    for (double x = 0; x < c.width(); x += kSwag) {
        c.at({x, 0}, [&] {
            const Path hem("M0 96 C40 196 200 196 240 96");
            // Starts above the picture and runs right to left, so that the hem, which runs left to
            // right, continues it. The same hem is then reused for the gold cord and its white
            // dashes, which therefore follow the cloth exactly.
            const Path swag = Path("M240 -10 H0").join(hem).close();
            c.shadow(swag, 10);
            c.fill(swag, vertical({kBerry, kRose, kRose, kBerry}));
            c.stroke("M4 20 C50 80 190 80 236 20 M4 60 C46 140 194 140 236 60", kPink.alpha(0.7), 6);
            c.rod(hem, kGold, 11);
            c.dashed(hem, kWhite, 5, 0, 16);
        });
    }
    // A loop of its own, after the swags, because the next swag would otherwise paint over half of
    // the star. It starts one swag in, so at 960 there are stars at 240, 480 and 720 and none on
    // the outer edges.
    for (double x = kSwag; x < c.width(); x += kSwag)
        star(c, {x, 100}, 27);
}

void drawPouf(Canvas& c) {
    c.soft(ellipse({0, 78}, 220, 34), kPlum.alpha(0.35), 8);
    const Path side("M-205 -52 V46 C-205 120 205 120 205 46 V-52 Z");
    c.glossy(side, kMint, {.outline = 3, .shine = 0, .body = cylinder(kMint)});
    c.rod("M-205 46 C-205 120 205 120 205 46", kGold, 11);
    c.glossy(ellipse({0, -52}, 210, 54), kMint.lighter(0.35), {.outline = 3, .shine = 0.2});
    // The squared term lifts the outer hearts along the curved side: y is 50 in the middle, then
    // 44, then 26.
    for (int stud = -2; stud <= 2; ++stud)
        heart(c, {stud * 78, 50 - stud * stud * 6}, 18);
}

void drawFoam(Canvas& c) {
    const Path cloud = scalloped(circle(c.center(), 52), 7, 0.42);
    c.outlined(cloud, kWhite, kSky.lighter(0.3), 3);
    c.innerShade(cloud, kSky.alpha(0.4), 9, {-7, -9});
    bubble(c, c.center() + Vec{24, -22}, 17);
    bubble(c, c.center() + Vec{-22, 20}, 10);
}

/// Blows to the left.
void drawDryer(Canvas& c) {
    c.stroke("M-108 -62 q-30 -18 -56 -4 t-50 -6 M-112 -30 q-26 12 -48 0 t-66 2 M-108 2 q-30 18 -56 6 t-44 8", kWhite,
             7);
    // The handle goes before the barrel, which covers its upper end.
    c.glossy("M40 0 H92 L112 116 Q112 134 92 136 Q70 136 66 118 Z", kViolet);
    c.glossy(capsule({74, 52, 18, 34}), kGold);
    c.glossy("M-96 -70 L-58 -58 V-2 L-96 10 Z", kViolet);
    c.glossy("M-62 -62 L66 -90 A60 60 0 1 1 66 30 L-62 2 Z", kSky, {.outline = 3});
    c.glossy(circle({70, -30}, 36), kPearl);
    heart(c, {70, -28}, 22);
}

void addTheatre(Studio& studio) {
    studio.picture("host/stage.jpg", 960, 1600, drawStage);
    studio.picture("host/curtain.png", 360, 32, drawCurtain);
    studio.picture("host/valance.png", 960, 210, drawValance);
    // A cutout is given its area in the drawing's own coordinates, here from -240 to 240 and -135
    // to 135, whereas a picture starts at 0, 0.
    studio.cutout("host/pouf.png", Box::around({0, 0}, 480, 270), drawPouf);

    studio.picture("host/foam.png", 160, 160, drawFoam);
    studio.cutout("host/dryer.png", Box::around({0, 0}, 480, 290), drawDryer);
    studio.picture("host/bubble.png", 84, 84, [](Canvas& c) { bubble(c, c.center(), 39); });
    studio.picture("host/bow.png", 180, 180, [](Canvas& c) { bow(c, c.center(), 80); });
    studio.picture("host/star.png", 72, 72, [](Canvas& c) { star(c, c.center(), 31); });
    studio.picture("host/heart.png", 64, 64, [](Canvas& c) { heart(c, c.center(), 27); });
    studio.picture("host/rays.png", 520, 520, [](Canvas& c) { sunburst(c, c.center(), 258); });
    studio.localized("host/cheer.png", 500, 140, [](Canvas& c) {
        lettering(c, {"Purr-fect!", "喵，真美！"}, c.box(), kGoldLettering);
    });
}

const Assets kAssets(addTheatre);

} // namespace
} // namespace art
