/*
 * Paints the bottles and appliances for washing, drying and growing hair, and the lather that goes
 * with them. Each tool is built from fixed coordinates about the origin, with hoses, cords and
 * necks first and the bodies, collars and rings that cover their ends afterwards. Lather differs:
 * its place and size come from the caller, and its shape from a seeded random generator.
 */
#include "art/salon/Tools.h"

#include "art/kit/Kit.h"

namespace art::tools {

void foam(Canvas& c, Vec center, double radius, int seed) {
    constexpr int kPuffs = 8;
    Random random(seed);
    Path heap = circle(center, radius * 0.6);
    std::vector<Path> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        // Eight puffs stand 45 degrees apart. At most 0.62 out and 0.38 in radius, they stay
        // within `radius`; at least 0.36 of it from the centre at their inner edge, they still
        // meet the core of 0.6. Distance is drawn before size, so swapping these two statements
        // changes the heap that a seed gives.
        const Vec place = center + polar(radius * random.between(0.48, 0.62), 360.0 * i / kPuffs + 200);
        puffs.push_back(circle(place, radius * random.between(0.26, 0.38)));
        heap += puffs.back();
    }
    c.outlined(heap, kWhite, kSky.lighter(0.35), radius * 0.035);
    // The heap was painted as one white shape, so this shade is what tells the single puffs apart.
    for (const Path& puff : puffs)
        c.innerShade(puff, kSky.mix(kLilac, 0.4).alpha(0.3), radius * 0.06, Vec{-0.05, -0.08} * radius);
    c.soft(circle(center - Vec{0.08, 0.1} * radius, radius * 0.4), kWhite, radius * 0.08);
}

void shampoo(Canvas& c) {
    c.glossy(rect({-6, -78, 12, 30}), kPearl, {.outline = 2, .body = cylinder(kPearl)});
    c.glossy("M-8 -93 H10 Q19 -93 19 -84 Q19 -75 10 -75 H-26 L-38 -70 Q-46 -70 -45 -78 Q-42 -92 -8 -93 z", kGold);
    c.glossy(rect({-19, -58, 38, 22}, 5), kGold, {.body = cylinder(kGold)});
    // Only the right half is written out, from the axis back to the axis, and then mirrored. It is
    // painted after the collar and overlaps its lowest 4 units.
    const Path bottle = Path("M0 -40 H18 C40 -36 49 -14 50 20 C51 50 48 66 42 76 Q38 84 26 84 H0").symmetric();
    c.glossy(bottle, kRose, {.shine = 0.3, .body = cylinder(kRose.lighter(0.12))});
    c.outlined(scalloped(circle({0, 28}, 30), 12).close(), kWhite, kRose.darker(0.15), 1.2);
    c.fill(circle({0, 28}, 26), vertical({kIce, kSky}));
    // The bubbles keep inside the label's disc of radius 26: the second, for example, lies 14.9
    // from the centre and reaches 23.9.
    bubble(c, {-6, 32}, 15);
    bubble(c, {11, 18}, 9);
    bubble(c, {14, 38}, 6);
    c.fill(taper("M-24 -26 Q-38 -16 -40 6", 3, 7, 2), kWhite.alpha(0.85));
}

void shower(Canvas& c) {
    c.rod("M38 60 C44 92 74 88 68 58", kSilver, 10);
    // Dashes along the very same curve give the hose its rings, so the two path strings must stay
    // equal.
    c.dashed("M38 60 C44 92 74 88 68 58", kSilver.darker(0.3).alpha(0.6), 3, 0, 6);
    c.glossy(taper("M-8 -56 C28 -62 30 -10 37 56", 38, 25, 23), kSky, {.depth = 6});
    c.glossy(rect({23, 52, 29, 14}, 5).rotated(-6, {37, 58}), kGold, {.outline = 2});
    pearl(c, {30, -4}, 7, kRose);
    c.at({-22, -44}, 1, 38, [&] {
        c.glossy(ellipse({6, 0}, 36, 47), kSky);
        c.glossy(ellipse({-3, 0}, 30, 45), kSilver, {.outline = 2, .body = metal(kSilver)});
        c.outlined(ellipse({-4, 0}, 23, 36), diagonal({kWhite, kIce}), kSilver.darker(0.25), 1.2);
        c.fill(circle({-4, 0}, 3), kBlue);
        for (int i = 0; i < 18; ++i) {
            // The first 6 holes form an inner ring in steps of 60 degrees. The other 12 run from
            // 180 to 510 degrees in steps of 30, which is one full outer ring.
            const Vec hole = i < 6 ? polar(14, 60 * i) : polar(28, 30 * i);
            // Squeezing x by 0.62 fits the round rings to the oval face, and -4 is that face's
            // centre.
            c.fill(ellipse({hole.x * 0.62 - 4, hole.y}, 2.2, 2.9), kBlue);
        }
    });
}

void dryer(Canvas& c) {
    c.rod("M42 68 C44 92 74 90 70 68 S84 46 86 58", kViolet, 4.5, 1.5);
    c.glossy(taper("M24 -24 Q30 20 42 62", 36, 31, 27), kViolet.lighter(0.15), {.depth = 6});
    c.glossy(capsule({24, 10, 12, 28}).rotated(-12, {30, 24}), kPearl, {.outline = 1.5});
    pearl(c, {28.5, 18}, 5.5, kRose);
    c.glossy(polygon({{-80, -72}, {-48, -63}, {-48, -21}, {-80, -12}}, 6), kRose);
    c.glossy("M-50 -65 C-20 -72 6 -82 32 -82 A40 40 0 0 1 32 -2 C6 -2 -20 -12 -50 -19 z", kLilac, {.depth = 8});
    // The ring hides the joint where the nozzle, ending at x -48, runs under the body, which
    // starts at -50.
    c.glossy(rect({-56, -68, 12, 52}, 5), kGold, {.outline = 2});
    c.glossy(circle({32, -42}, 26), kGold, {.outline = 1.5});
    c.outlined(circle({32, -42}, 20), kViolet.darker(0.1), kGold.darker(0.3), 1);
    flower(c, {32, -42}, 19, kBlush, 6);
    c.stroke("M-30 -48 H-6 M-30 -37 H-6", kViolet.alpha(0.55), 4);
}

void growthSpray(Canvas& c) {
    c.glossy("M-18 -56 C-20 -42 -28 -32 -38 -24 Q-34 -18 -28 -21 C-14 -28 -8 -40 -4 -54 z", kGold, {.outline = 2});
    c.glossy(rect({-54, -76, 16, 18}, 4), kGold, {.outline = 2});
    c.glossy("M-42 -80 H8 C26 -80 32 -66 30 -56 L16 -54 V-42 H-10 V-54 H-42 z", kRose);
    // The bottle is mirrored about x 3, not 0; collar, label and stalk are centred on 3 too and
    // must move with it.
    const Path bottle = Path("M3 -34 H16 C16 -8 46 8 46 48 C46 72 34 82 20 82 H3").symmetric(3);
    c.glossy(bottle, kLeaf, {.shine = 0.3, .body = cylinder(kLeaf.mix(kMint, 0.45))});
    c.glossy(rect({-15, -45, 36, 15}, 4), kGold, {.outline = 2, .body = cylinder(kGold)});
    c.outlined(circle({3, 44}, 27), kCream, kLeaf.darker(0.25), 1.5);
    c.stroke("M3 62 Q1 50 3 42", kLeaf.darker(0.3), 4);
    for (const Vec tip : {Vec{-16, 32}, Vec{20, 26}})
        c.outlined(leafShape({3, 47}, tip, 15), vertical({kLeaf.lighter(0.3), kLeaf}), kLeaf.darker(0.35), 1.5);
    c.fill(taper("M-13 0 Q-30 18 -32 40", 2, 6, 2), kWhite.alpha(0.85));
    sparkle(c, {22, 10}, 9);
}

} // namespace art::tools
