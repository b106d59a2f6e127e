// Each design is a bag without its strap, about the origin and some 80 across.
#include "art/adornments/Trinkets.h"
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

using Bag = void (*)(Canvas&, const Colorway&);

const Gloss kLeather{.outline = 1.3, .shadow = 3, .shine = 0.35};

// Only the left cheek is given; paired() supplies its mirror image, as it does for the eyes. The
// mouth lies on the axis and is added once.
void sleepyFace(Canvas& c, Vec center) {
    c.at(center, [&] {
        c.stroke(Path("M-18 -2 Q-13 4 -8 -2").paired() + Path("M-3 5 Q0 9 3 5"), kPlum, 1.7);
        c.soft(ellipse({-22, 7}, 5, 3.4).paired(), kRose.alpha(0.7), 1.2);
    });
}

// A frill grows to one side of its edge, and that side depends on the edge's direction. The
// outline is reversed to turn the ruffle outwards.
void heartBag(Canvas& c, const Colorway& colors) {
    const Path shape = heartShape({0, 2}, 35);
    frill(c, shape.reversed(), 9, colors.trim);
    c.glossy(shape, colors.accent, kLeather);
    stitches(c, heartShape({0, 2}, 29), colors.trim);
    satinBow(c, {0, -6}, 17, colors.trim);
}

void lifebeltBag(Canvas& c, const Colorway& colors) {
    c.glossy(circle({}, 36), colors.trim, kLeather);
    // Four wedges of 40 degrees, starting at 25, 115, 205 and 295. They run to the centre, and the
    // inner disc of radius 22 then covers all but the part on the ring.
    for (int angle = 25; angle < 360; angle += 90)
        c.fill(arc({}, 36, angle, angle + 40).lineTo({}).close(), colors.accent.alpha(0.92));
    c.glossy(circle({}, 22), colors.main, {.outline = 1.3, .shine = 0.2});
    c.stroke(circle({0, -12}, 3) +
                 Path("M0 -9 V14 M-6 -4 H6 M-12 4 Q-10 14 0 14 Q10 14 12 4 M-15 8 L-12 3 L-7 6 M15 8 L12 3 L7 6"),
             kLemon, 2.4);
    c.dashed(circle({}, 38), kWood, 3, 2, 3);
}

void penguinBag(Canvas& c, const Colorway& colors) {
    c.bothSides(0, [&] {
        c.glossy(leafShape({-24, -10}, {-44, 18}, 18), colors.main, kLeather);
        c.glossy(ellipse({-13, 37}, 10, 5), kOrange, kLeather);
    });
    c.glossy(ellipse({}, 32, 37), colors.main, kLeather);
    c.fill(Path("M0 -14 C8 -32 28 -22 24 -2 C30 22 16 34 0 34").symmetric(), vertical({kWhite, kPearl}));
    c.fill(ellipse({-11, -9}, 3, 4).paired(), kPlum);
    // The glints are not mirrored like the pupils: at -12 and 10 each sits 1 to the left of its
    // pupil at -11 or 11, as if lit from the same side.
    c.fill(circle({-12, -10.5}, 1.2) + circle({10, -10.5}, 1.2), kWhite);
    c.soft(ellipse({-17, -1}, 4, 3).paired(), kRose.alpha(0.7), 1);
    c.outlined(polygon({{-6, -5}, {6, -5}, {0, 4}}, 2), kOrange, kOrange.darker(0.3), 0.7);
    bow(c, {0, 16}, 13, colors.accent);
}

// The charms come first, so that the cloud hides the upper ends of their threads, which start at y
// = 10.
void cloudBag(Canvas& c, const Colorway& colors) {
    for (const Vec charm : {Vec{-22, 40}, {0, 50}, {22, 42}}) {
        c.stroke(line({charm.x, 10}, charm), kGold.darker(0.2), 1.2);
        star(c, charm, 8, colors.accent);
    }
    c.glossy(circle({-28, 6}, 17) + circle({-10, -12}, 19) + circle({14, -10}, 17) + circle({29, 7}, 16) +
                 capsule({-34, -4, 68, 29}),
             colors.main.lighter(0.2), kLeather);
    sleepyFace(c, {0, 4});
}

void tulipPouch(Canvas& c, const Colorway& colors) {
    // This edge runs from right to left, so the frill stands up above the pouch instead of hanging
    // below it.
    frill(c, "M14 -22 Q0 -19 -14 -22", 15, colors.trim);
    cloth(c, Path("M0 -22 H14 C46 0 40 36 0 36").symmetric(), {colors.trim, Print::Sequins, kWhite, 11});
    c.bothSides(0, [&] {
        cloth(c, leafShape({2, 38}, {-36, -10}, 36), {.color = colors.main.lighter(0.5), .lower = colors.main});
    });
    cloth(c, leafShape({0, 40}, {0, -12}, 34), {.color = colors.main.lighter(0.6), .lower = colors.main});
    band(c, "M-15 -21 Q0 -17 15 -21", 4, colors.accent);
    flower(c, {0, -18}, 10, kLinen);
    gem(c, dropShape({0, 47}, 4), colors.accent);
}

void satchel(Canvas& c, const Colorway& colors) {
    const Color hide = kWood.darker(0.12);
    c.glossy(rect({-39, -27, 78, 60}, 9), hide, kLeather);
    cloth(c, Path("M0 -28 H34 Q40 -28 40 -20 V2 Q40 12 28 12 H0").symmetric(),
          {colors.accent, Print::Tartan, colors.main, 14});
    stitches(c, "M-34 16 V24 Q-34 28 -30 28 H30 Q34 28 34 24 V16", kCream);
    c.bothSides(0, [&] {
        band(c, "M-21 -25 V20", 6, hide);
        c.stroke(rect({-26, 4, 10, 9}, 2), kGold, 2);
    });
    heart(c, {0, 10}, 6, kGold);
}

void moonBag(Canvas& c, const Colorway& colors) {
    c.glossy(circle({}, 34), colors.main, kLeather);
    glitter(c, {-14, -28, 44, 44}, 8, 5, 3);
    c.glossy(Path("M6 -42 A42 42 0 1 0 40 16 A33 33 0 0 1 6 -42 z").scaled(0.86), colors.accent, kLeather);
    star(c, {14, -9}, 12, colors.trim);
    // The outer strings are shorter: at x = 14 the string ends at 58 - 8.4 = 49.6, while the
    // middle one reaches 58.
    for (const double x : {-14, 0, 14})
        beads(c, line({x, 38}, {x, 58 - std::abs(x) * 0.6}), 2.4, colors.accent);
}

// The flowers and leaves are drawn before the wicker, which covers their lower parts so that they
// seem to stand in the basket.
void flowerBasket(Canvas& c, const Colorway& colors) {
    c.bothSides(0, [&] { leaf(c, {-14, -6}, {-52, -22}); });
    rosette(c, {-22, -16}, 14, colors.main);
    rosette(c, {22, -16}, 14, colors.accent);
    c.at({0, -22}, 0.36, [&] { daisy(c); });
    const Path wicker = Path("M0 -6 H38 Q36 34 22 36 H0").symmetric();
    c.glossy(wicker, kWood, kLeather);
    c.pattern(wicker, {14, 7}, [&] {
        c.outlined(capsule({-5, -2, 10, 4}), kWood.lighter(0.45), kWood.darker(0.25), 0.6);
    });
    lace(c, "M-35 1 Q0 7 35 1", 4.5, colors.trim);
    band(c, "M-38 -5 Q0 1 38 -5", 6, kWood);
    bow(c, {0, 6}, 15, colors.main);
}

/// A short handle, whose top is 70 above the bag's centre.
constexpr const char* kHandle = "M-22 -16 C-22 -50 -12 -70 0 -70 C12 -70 22 -50 22 -16";

// The picture of the bag by itself. The handle is squashed towards y = -16, which brings its top
// from -70 to -16 - 54 * 0.7 = -53.8, and the bag is drawn over its ends. The lambda copies the
// function pointer, so it does not depend on this call's arguments.
Design withHandle(Bag bag) {
    return [=](Canvas& c, const Colorway& colors) {
        beads(c, Path(kHandle).stretched(1, 0.7, {0, -16}), 2.8, kGold);
        bag(c, colors);
    };
}

WardrobePiece onTheArm(Theme theme, Bag bag) {
    const auto worn = [=](Canvas& c, const Colorway& colors) {
        const Vec hook = lerp(kRaisedArm.elbow, kRaisedArm.wrist, 0.62) - Vec{0, 12};
        // The 84 matches the stretched handle: its top lies 16 + 54 * 1.26 = 84 above the bag's
        // centre, so it lands on the hook. Change one and the other must follow.
        const Vec center = hook + Vec{0, 84};
        const Path handle = Path(kHandle).stretched(1, 1.26, {0, -16}).moved(center);
        beads(c, handle, 2.8, kGold);
        // The far half of the handle passes behind the arm.
        c.clip(rect({hook.x - 60, hook.y - 20, 58, 80}), [&] { c.erase(kRaisedArm.shape(2)); });
        // The bag is drawn after the erasing, which would otherwise cut the arm's shape out of it
        // too.
        c.at(center, [&] { bag(c, colors); });
    };
    return {theme, worn, withHandle(bag)};
}

// The strap and the ribbon beside it end at (52, 14) and (90, 12), under a bag centred on (74,
// 32). The bag must therefore come last, to hide both ends.
WardrobePiece acrossTheBody(Theme theme, Bag bag) {
    const auto worn = [=](Canvas& c, const Colorway& colors) {
        const Path strap = "M-36 -172 C-24 -120 20 -50 52 14";
        band(c, "M43 -62 Q70 -34 90 12", 3.5, colors.accent.darker(0.15));
        c.shadow(taper(strap, 5, 5, 5), 2);
        band(c, strap, 5, colors.accent);
        stitches(c, strap, colors.trim);
        c.at({74, 32}, 1, -8, [&] { bag(c, colors); });
    };
    return {theme, worn, withHandle(bag)};
}

} // namespace

// Each entry joins a theme to a bag and a way of wearing it. The way of wearing changes only the
// worn drawing; both helpers use the same short handle for the bag alone.
Rail bags() {
    return {acrossTheBody(Theme::Sweetheart, heartBag), acrossTheBody(Theme::Sailor, lifebeltBag),
            onTheArm(Theme::Winter, penguinBag),        onTheArm(Theme::Angel, cloudBag),
            onTheArm(Theme::Fairy, tulipPouch),         acrossTheBody(Theme::School, satchel),
            onTheArm(Theme::Starlight, moonBag),        onTheArm(Theme::Fiesta, flowerBasket)};
}

} // namespace art
