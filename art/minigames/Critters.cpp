/*
 * Draws animal heads, a teddy and a bird round the origin, so callers place, size and tilt them
 * with Canvas::at. Later shapes cover earlier ones, which sets the order: ears that belong behind
 * the head, the head, its markings, then the features. Heads built on skull() share one frame with
 * eyes() and muzzle(), in which the eyes sit 32 to either side; the frog and the bird shift and
 * scale the eyes to fit their own shapes.
 */
#include "art/minigames/Critters.h"

namespace art::critters {
namespace {

constexpr Color kHoney = rgb(0xE0A068);
constexpr Color kCharcoal = rgb(0x66557F);
const Gloss kFur{.outline = 3, .shine = 0.22};

// Half an outline, mirrored: it must start and end on x = 0 to close. It spans -60 to 62 in height
// and about 75 to either side, and ears and markings are placed to suit.
Path skull() {
    return Path("M0 -60 C44 -60 72 -32 75 10 C77 48 42 62 0 62").symmetric();
}

// White cannot show its form by itself, so lilac gives it the outline and the inner shade.
void whiteFur(Canvas& c, const Path& shape) {
    c.outlined(shape, vertical({kWhite, kWhite, kPearl}), kLilac.darker(0.2), 3);
    c.innerShade(shape, kLilac.alpha(0.45), 4, {-3, -5});
}

void smile(Canvas& c, Vec top) {
    c.at(top, [&] {
        const Path mouth("M-11 0 Q0 3 11 0 C11 17 -11 17 -11 0 z");
        c.outlined(mouth, kBerry.darker(0.3), kEyeInk, 1.8);
        // The tongue reaches down to 19 but the mouth only to about 13, so the clip trims it to
        // the lip.
        c.clip(mouth, [&] { c.fill(ellipse({0, 13}, 8, 6), kPink); });
    });
}

/// Eyes, a button nose and an open smile.
void muzzle(Canvas& c, Color nose) {
    c.at({0, 8}, [&] { eyes(c); });
    c.outlined("M-7 33 L0 29 L7 33 C7 47 -7 47 -7 33 z", kRose, kEyeInk, 1.6);
    c.stroke(Path("M0 22 C0 35 13 36 15 28").paired(), kEyeInk, 2.8);
    // Drawn last, since it hides the point at y = 22 where the two mouth lines meet.
    c.glossy(polygon({{-10, 14}, {10, 14}, {0, 27}}, 4), nose, {.outline = 1});
}

void roundEars(Canvas& c, Color fur, Color inside) {
    c.bothSides(0, [&] {
        c.glossy(circle({52, -48}, 25), fur, kFur);
        c.fill(circle({53, -48}, 13), inside);
    });
}

void pointedEars(Canvas& c, Color fur, Color inside, double height) {
    c.bothSides(0, [&] {
        const Path ear = polygon({{14, -50}, {66, -height}, {72, -10}}, 11);
        c.glossy(ear, fur, kFur);
        c.fill(ear.scaled(0.58, {56, -50}), inside);
    });
}

// Drawn upright with its base 8 below the root, then turned: 12 degrees leans it outwards, 158
// hangs it down.
void bunnyEar(Canvas& c, Vec root, double degrees) {
    c.at(root, 1, degrees, [&] {
        const Path ear = Path("M0 -82 C24 -82 26 -30 13 8 H0").symmetric();
        whiteFur(c, ear);
        c.fill(ear.stretched(0.5, 0.74, {0, -26}), vertical({kPink, kBlush}));
    });
}

void bunnyEars(Canvas& c, Ears ears) {
    switch (ears) {
    case Ears::Upright:
        return c.bothSides(0, [&] { bunnyEar(c, {28, -48}, 12); });
    case Ears::OneFolded:
        // The mirror image of the right ear in Upright. The folded one is drawn in two pieces, the
        // stump and then the flap that falls over it.
        bunnyEar(c, {-28, -48}, -12);
        whiteFur(c, "M14 -46 C12 -70 18 -92 32 -102 L56 -88 C54 -70 50 -56 44 -42 z");
        return whiteFur(c, "M26 -98 C46 -120 96 -92 92 -62 C70 -52 36 -74 26 -98 z");
    case Ears::Drooping:
        return c.bothSides(0, [&] { bunnyEar(c, {60, -36}, 158); });
    case Ears::Tied:
        return c.bothSides(0, [&] { bunnyEar(c, {8, -52}, 30); });
    }
}

} // namespace

void eyes(Canvas& c, Mood mood) {
    // A loop rather than bothSides, so that the large highlight lies at the upper left of both
    // eyes instead of being mirrored.
    for (const int side : {-1, 1}) {
        if (mood != Mood::Cross)
            c.soft(ellipse({side * 50, 19}, 13, 8), kRose.alpha(0.6), 2.5);
        c.at({side * 32, 0}, [&] {
            // Leaves the lambda for this eye only; the loop still goes on to the other.
            if (mood == Mood::Laughing)
                return c.stroke("M-11 4 Q0 -13 11 4", kEyeInk, 5);
            c.fill(ellipse({}, 11, 13), vertical({{0.4, kEyeInk}, {1, kViolet.mix(kEyeInk, 0.35)}}));
            c.fill(circle({-3.5, -5}, 4.6) + circle({4.2, 5}, 2.2), kWhite);
        });
    }
    if (mood == Mood::Cross)
        c.stroke(Path("M16 -10 L48 -23").paired(), kEyeInk, 7);
}

void face(Canvas& c, Vec center, double scale, Mood mood) {
    c.at(center, scale, [&] {
        eyes(c, mood);
        if (mood == Mood::Cross)
            c.stroke("M-13 27 Q0 13 13 27", kEyeInk, 5.5);
        else
            smile(c, {0, 12});
    });
}

void bunny(Canvas& c, Ears ears) {
    // Drooping ears hang in front of the head and so come after the face; the others are tucked
    // behind it.
    if (ears != Ears::Drooping)
        bunnyEars(c, ears);
    whiteFur(c, skull());
    muzzle(c, kRose);
    if (ears == Ears::Drooping)
        bunnyEars(c, ears);
    if (ears == Ears::Tied)
        bow(c, {0, -58}, 38);
}

void kitten(Canvas& c) {
    constexpr Color kGinger = rgb(0xFFC48A);
    pointedEars(c, kGinger, kPink, 88);
    c.glossy(skull(), kGinger, kFur);
    // The stripes start on the crown's very edge, at y = -60, and the clip keeps their thickness
    // inside the outline. The whiskers stay out of the clip because they reach 88, past the cheeks
    // at 75.
    c.clip(skull(), [&] {
        c.soft(ellipse({0, 42}, 40, 27), kCream, 3);
        c.fill(taper("M0 -60 V-28", 10, 10, 1) + taper("M20 -60 Q20 -46 16 -36", 9, 8, 1) +
                   taper("M-20 -60 Q-20 -46 -16 -36", 9, 8, 1),
               kOrange.darker(0.08));
    });
    muzzle(c, kRose);
    c.stroke(Path("M64 22 l24 -5 M63 33 l23 5").paired(), kGinger.darker(0.45), 2.6);
}

void bear(Canvas& c) {
    roundEars(c, kHoney, kPeach);
    c.glossy(skull(), kHoney, kFur);
    c.fill(ellipse({0, 31}, 27, 23), kCream);
    muzzle(c, kCocoa.darker(0.3));
}

void panda(Canvas& c) {
    roundEars(c, kCharcoal, kCharcoal.lighter(0.25));
    whiteFur(c, skull());
    c.bothSides(0, [&] {
        c.fill(ellipse({35, 8}, 20, 26).rotated(-30, {35, 8}), kCharcoal);
        // The eyes land here at (32, 8) with radii of 11 and 13, so this white leaves a rim of 2
        // that parts them from the dark patch.
        c.fill(ellipse({32, 8}, 13, 15), kWhite);
    });
    muzzle(c, kCharcoal);
}

void fox(Canvas& c) {
    constexpr Color kRust = rgb(0xFF8640);
    pointedEars(c, kRust, kCream, 104);
    const Path head = Path("M0 -58 C40 -58 62 -36 70 -4 L90 16 L78 22 L86 36 C60 52 30 64 0 64").symmetric();
    c.glossy(head, kRust, kFur);
    // The cream mask is drawn too large, out to 96, and the clip gives it the head's outline.
    c.clip(head, [&] { c.fill(Path("M0 20 C12 18 12 -16 36 -14 C56 -12 62 12 96 16 V70 H0").symmetric(), kCream); });
    muzzle(c, kEyeInk);
}

void piglet(Canvas& c) {
    const Color skin = kPink.lighter(0.25);
    c.glossy(skull(), skin, kFur);
    // The ears flop over the forehead, so they follow the skull. A snout replaces muzzle() here,
    // and the smile starts at 41, just under the snout's lower edge at 38.
    c.bothSides(0, [&] {
        c.glossy("M26 -56 C44 -76 74 -76 84 -62 C88 -46 80 -30 70 -22 C58 -42 44 -50 26 -56 z", kPink, kFur);
    });
    c.at({0, 2}, 1.1, [&] { eyes(c); });
    smile(c, {0, 41});
    c.glossy(ellipse({0, 22}, 23, 16), kRose.lighter(0.2), {.outline = 2});
    c.fill(ellipse({-8, 22}, 3.5, 6) + ellipse({8, 22}, 3.5, 6), kBerry.darker(0.2));
}

void frog(Canvas& c) {
    const Path head = ellipse({0, 14}, 80, 52) + circle({-40, -36}, 30) + circle({40, -36}, 30);
    c.glossy(head, kLeaf, kFur);
    c.clip(head, [&] { c.soft(ellipse({0, 62}, 62, 28), kLemon.alpha(0.85), 3); });
    c.fill(circle({-40, -34}, 21) + circle({40, -34}, 21), kWhite);
    // At 1.2 the eyes sit 38.4 to either side, close to the centres of the whites at 40.
    c.at({0, -33}, 1.2, [&] { eyes(c); });
    c.at({0, 14}, 2, [&] { smile(c, {}); });
    c.fill(circle({-6, 1}, 2) + circle({6, 1}, 2), kEyeInk);
}

void penguin(Canvas& c) {
    const Path head =
        ellipse({0, -2}, 73, 66) + leafShape({0, -56}, {-14, -90}, 16) + leafShape({2, -56}, {16, -86}, 14);
    c.glossy(head, kBlue, kFur);
    c.fill(Path("M0 -12 C10 -44 62 -40 62 12 C62 46 30 58 0 58").symmetric(), vertical({kWhite, kWhite, kIce}));
    c.at({0, 8}, 0.92, [&] { eyes(c); });
    c.glossy(Path("M0 14 Q12 14 17 23 Q8 37 0 38").symmetric(), kOrange, {.outline = 2});
}

void teddy(Canvas& c, const Painter& held) {
    c.glossy(ellipse({0, 44}, 50, 50), kHoney, kFur);
    c.bothSides(0, [&] {
        c.glossy(ellipse({50, 78}, 22, 24), kHoney, kFur);
        c.fill(ellipse({51, 82}, 11, 12) + circle({43, 65}, 3.5) + circle({53, 63}, 3.5) + circle({62, 68}, 3.5),
               kCream);
    });
    c.at({0, -38}, 0.8, [&] { bear(c); });
    // The order makes the hug: the held thing goes over the body, and the arms then go across it.
    c.at({0, 48}, [&] { held(c); });
    c.bothSides(0, [&] { c.glossy(ellipse({45, 34}, 18, 14).rotated(-35, {45, 34}), kHoney, kFur); });
}

void bird(Canvas& c, double wingLift) {
    constexpr Color kCanary = rgb(0xFFE15E);
    c.glossy(leafShape({-40, 8}, {-88, -24}, 26), kLilac);
    c.glossy(leafShape({-40, 14}, {-90, 22}, 22), kMint);
    c.glossy(leafShape({-40, 10}, {-96, -2}, 24), kRose);
    c.rod("M-4 48 l-9 13 M14 48 l-7 14", kOrange, 5, 1.6);
    const Path body = ellipse({0, 2}, 57, 51) + ellipse({6, -56}, 7, 14).rotated(-22, {10, -44}) +
                      ellipse({14, -56}, 6, 12).rotated(24, {10, -44});
    c.glossy(body, kCanary, {.outline = 2.5, .shine = 0.4, .depth = 5});
    c.clip(body, [&] { c.soft(ellipse({16, 44}, 38, 24), kCream, 3); });
    // At 0.7 the far cheek's blush ends at about 62, past the body's edge at 57, so it needs the
    // clip.
    c.clip(body, [&] { c.at({18, -6}, 0.7, [&] { eyes(c); }); });
    c.outlined("M11 3 C11 21 29 21 29 3 z", kCherry, kOrange.darker(0.3), 2);
    c.glossy("M8 1 Q18 -10 34 0 Q22 11 8 1 z", kOrange, {.outline = 1.5});
    bow(c, {-20, -42}, 21);
    // Comes last, to lie over the body. A lift of 0 leaves the wing level and 1 turns it by 52
    // degrees about a point near its root.
    c.at({-26, 16}, 0.92, wingLift * 52, [&] {
        c.glossy("M6 0 C4 -20 -30 -26 -54 -14 Q-56 -3 -44 -2 Q-52 10 -36 10 Q-38 21 -22 19 C-8 20 6 14 6 0 z", kPink,
                 {.outline = 2.5});
    });
}

} // namespace art::critters
