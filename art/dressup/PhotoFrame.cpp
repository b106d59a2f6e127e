// The photo's frame, and the scenery behind a portrait and behind the dressed model.
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Caption kSave{"Save", "保存"};
constexpr Caption kShare{"Share", "分享"};
constexpr Caption kLogo{"Hair Salon", "美发沙龙"};

constexpr int kPhotoWidth = 560;
constexpr int kPhotoHeight = 830;
constexpr double kMiddle = kPhotoWidth / 2.0;
constexpr Color kFoliage = kLeaf.mix(kMint, 0.55);
constexpr std::array<Color, 5> kPetals{kPink, kCream, kRose, kLavender, kLemon};

/// Leaves and blossoms along a line.
void drawGarland(Canvas& c, const Path& spine, int count, double size, int seed) {
    // A fixed seed for each garland makes it come out the same on every run.
    Random random(seed);
    const std::vector<Vec> knots = spine.points(count);
    for (const Vec knot : knots)
        for (int leaf = 0; leaf < 3; ++leaf) {
            // Three leaves 120 degrees apart, each turned a little at random.
            const Vec tip = knot + polar(size * 1.75, leaf * 120 + random.around(50));
            c.glossy(leafShape(knot, tip, size * 0.8), kFoliage.darker(random.between(0, 0.14)),
                     {.outline = 1, .shine = 0.2});
        }
    // A second pass, so that no leaf covers a neighbour's blossom. Colours go round in turn: the
    // sixth blossom has the first one's again.
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Vec place = knots[i] + Vec{0, random.around(size * 0.25)};
        const double radius = size * random.between(0.75, 1.1);
        c.at(place, 1, random.around(36), [&] { flower(c, {}, radius, kPetals.at(i % kPetals.size())); });
    }
}

void drawBokeh(Canvas& c, int seed) {
    Random random(seed);
    for (int i = 0; i < 26; ++i) {
        const Vec center = random.in(c.box());
        c.soft(circle(center, random.between(8, 30)), kWhite.alpha(0.3), 2);
    }
}

void drawEdge(Canvas& c) {
    // The line is centred on the canvas edge, so only the inner 3 of its 6 pixels show.
    c.stroke(rect(c.box()), kGold.lighter(0.2), 6);
}

void drawPortraitScenery(Canvas& c) {
    c.paint(linear({0, 0}, {kPhotoWidth, kPhotoHeight}, {kSky.lighter(0.15), kLilac, kRose.lighter(0.25)}));
    sunburst(c, {kMiddle, 380}, 700, kWhite.alpha(0.4), 18);
    drawBokeh(c, 2);
    const Vec middle{kMiddle, 400};
    c.layer({.opacity = 0.8, .shadow = 5}, [&] {
        c.outlined(scalloped(ellipse(middle, 244, 322), 40, 0.45).close(), outward({kWhite, kCream, kBlush}), kWhite,
                   3);
    });
    // Both radii are 8 less than those of the panel above, so the dashes run along just inside its
    // scallops.
    c.dashed(ellipse(middle, 236, 314), kRose.alpha(0.6), 5, 0, 16);
    glitter(c, c.box(), 26, 15, 6);
    // Only the left garland is described; `bothSides` mirrors it about the middle of the photo.
    c.layer({.shadow = 4},
            [&] { c.bothSides(kMiddle, [&] { drawGarland(c, "M8 190 C10 60 60 14 200 10", 8, 27, 3); }); });
    drawEdge(c);
}

void drawTower(Canvas& c, Vec foot, double width, double height) {
    // `foot` is the middle of the wall's bottom edge.
    const Box wall{foot.x - width / 2, foot.y - height, width, height};
    c.fill(rect(wall), horizontal({kWhite, kLavender}));
    // The roof overhangs by 0.18 of the width on each side and adds 1.5 widths to the height: a
    // tower of 34 by 140 standing at y = 540 reaches up to 349.
    c.fill(polygon({wall.at(-0.18, 0), wall.at(0.5, 0) - Vec{0, width * 1.5}, wall.at(1.18, 0)}, 2),
           horizontal({kPink.lighter(0.3), kRose.lighter(0.3)}));
    c.fill(capsule(Box::around({foot.x, wall.y + width * 0.7}, width * 0.3, width * 0.55)), kLilac);
}

void drawFarCountry(Canvas& c) {
    c.paint(linear({0, 0}, {0, 560}, {kSky.lighter(0.25), kIce, kBlush}));
    // Each radius is 17 less than the one before, which is also the stroke's width, so the bands
    // touch without overlapping. Angles from 180 to 360 are the upper half, as y points down.
    for (std::size_t band = 0; band < kRainbow.size(); ++band)
        c.stroke(arc({kMiddle, 520}, 330 - 17 * static_cast<double>(band), 180, 360),
                 kRainbow.at(band).lighter(0.3).alpha(0.5), 17);
    for (const Vec cloud : {Vec{110, 190}, Vec{450, 270}, Vec{30, 440}})
        c.soft(capsule(Box::around(cloud, 150, 36)) + circle(cloud + Vec{-22, -18}, 28) +
                   circle(cloud + Vec{22, -24}, 34),
               kWhite.alpha(0.9), 2);
    // From back to front: the tall tower, the wall before it, then the side towers, which are
    // centred on the wall's ends at 410 and 496 and hide them.
    drawTower(c, {452, 540}, 34, 140);
    c.fill(rect({410, 470, 86, 70}), kPearl);
    drawTower(c, {410, 540}, 26, 90);
    drawTower(c, {496, 540}, 26, 96);
    // Has to follow the castle. The hill's top is near y = 516 there, so it covers the feet at
    // 540.
    c.fill("M0 520 Q120 470 280 540 Q440 500 560 524 V830 H0 z", vertical({kMint.lighter(0.4), kFoliage}));
    c.fill("M0 620 Q280 540 560 620 V830 H0 z", vertical({kFoliage.lighter(0.35), kFoliage.darker(0.08)}));
}

/// The model's feet are at y = 730.
void drawGardenScenery(Canvas& c) {
    drawFarCountry(c);
    Random random(9);
    for (int i = 0; i < 46; ++i) {
        const Vec place = random.in({0, 610, kPhotoWidth, 220});
        // Flowers grow towards the viewer, from a size of 2.1 at y = 610 to 8.7 at y = 830.
        c.fill(flowerShape(place, (place.y - 540) * 0.03), random.pick(kPetals).lighter(0.3));
    }
    // The lower ellipse shows beneath the upper one as the side of a round platform.
    c.glossy(ellipse({kMiddle, 742}, 176, 44), kPink, {.outline = 1.5, .shadow = 5, .shine = 0});
    c.outlined(ellipse({kMiddle, 728}, 176, 42), vertical({kBlush, kWhite}), kRose.lighter(0.3), 1.5);
    c.dashed(ellipse({kMiddle, 728}, 160, 34), kPink, 4, 0, 12);
    // The shadow under the feet, so it has to stay close to y = 730 and be drawn after the
    // platform.
    c.soft(ellipse({kMiddle, 732}, 62, 11), kPlum.alpha(0.22), 5);

    // The posts stand at 280 - 258 = 22 and 280 + 258 = 538, exactly where the half circle starts
    // and ends. Changing its centre or radius means moving both.
    const Path arch = Path("M22 830 V290").join(arc({kMiddle, 290}, 258, 180, 360)).lineTo({538, 830});
    c.rod(arch, kPearl.lighter(0.5), 14, 1.5);
    c.layer({.shadow = 4}, [&] { drawGarland(c, arch, 38, 21, 5); });
    glitter(c, {70, 90, 420, 480}, 16, 12, 4);
    drawEdge(c);
}

/// Hides where a portrait ends. The picture is centred 32 above the photo's bottom edge.
void drawFlowerBank(Canvas& c) {
    // Where the photo ends within this picture: 120 + 32 = 152 for a height of 240. The clip keeps
    // everything above that line.
    const double bottom = c.center().y + 32;
    c.clip(rect({0, 0, kPhotoWidth, bottom}), [&] {
        // The sides go down to 200, well below the clip, so the bank's lower outline never shows.
        const Path bank = scalloped("M-20 56 Q280 96 580 56", 11, 0.4).lineTo({580, 200}).lineTo({-20, 200}).close();
        c.shadow(bank, 3, 0.35);
        c.outlined(bank, vertical({kWhite, kBlush}), kPink, 1.5);
        // The bank's own curve, 10 lower.
        c.dashed("M-20 66 Q280 106 580 66", kPink, 4, 0, 13);
        c.layer({.shadow = 3}, [&] { drawGarland(c, "M6 62 Q60 124 250 132", 7, 26, 8); });
        // Repeats the line of `drawEdge`, which the bank covers. The top side lies at -20, outside
        // the picture, so only the sides and the bottom appear.
        c.stroke(rect({0, -20, kPhotoWidth, bottom + 20}), kGold.lighter(0.2), 6);
    });
}

void drawFrame(Canvas& c) {
    c.fill(rect(c.box(), 12), kPink);
    // The radius shrinks with the inset, 12 - 3 = 9, which keeps the pink rim equally wide round
    // the corners.
    c.fill(rect(c.box().inset(3), 9), kWhite);
}

void addButtonCaption(Studio& studio, const char* name, Sign symbol, Caption caption) {
    // Captures by value, because the parameters are gone once this function returns while the
    // drawing is kept for later.
    studio.localized(name, 186, 62, [=](Canvas& c) {
        sign(c, symbol, {0, 4, 48, 48}, kLeaf);
        // Starts at x = 52, where the sign's box ends.
        lettering(c, caption, {52, 2, 132, 52}, letteringOn(kLeaf));
    });
}

void addPhotoFrame(Studio& studio) {
    studio.picture("gamescene/pz_bg_1.png", 60, 60, drawFrame);
    studio.picture("gamescene/pz_t_6.png", kPhotoWidth, kPhotoHeight, drawPortraitScenery);
    studio.picture("home/pz_t_7.png", kPhotoWidth, kPhotoHeight, drawGardenScenery);
    studio.picture("icon/mf_pic_5.png", kPhotoWidth, 240, drawFlowerBank);
    studio.localized("pz_t_8_1.png", 270, 84, [](Canvas& c) {
        lettering(c, kLogo, {8, 8, 250, 66}, {.halo = 0.06, .arch = 6});
        sparkle(c, {252, 16}, 12, kLemon);
    });
    addButtonCaption(studio, "pz_t_5.png", Sign::Download, kSave);
    addButtonCaption(studio, "pz_t_4.png", Sign::Share, kShare);
}

// Nothing here calls `addPhotoFrame`; it is handed over when this constant is initialised at
// program start.
const Assets kAssets(addPhotoFrame);

} // namespace
} // namespace art
