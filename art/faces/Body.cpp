/*
 * Draws a customer from the neck down: the neck, a cape with its print and folds, and a collar. A
 * table gives each customer a cloth colour, a small motif and a collar function, while the cape's
 * cut and its folds are shared. All parts use the same coordinates, with x = 0 as the middle of
 * the body, so that collars fit the neck opening. Collars are painted last and hide the seam
 * between neck and cape.
 */
#include "art/faces/Face.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

/// A salon cape, and what sets it apart.
struct Cape {
    Color cloth;
    // Drawn about the origin, since it is repeated across the cloth.
    void (*motif)(Canvas&);
    // Drawn in the body's coordinates, unlike the motif.
    void (*collar)(Canvas&);
};

void cloth(Canvas& c, const Path& shape, Color color) {
    c.glossy(shape, color, {.outline = 2, .shadow = 5, .shine = 0, .depth = 6});
}

/// A gathered flounce that hangs from the neck to `hem`.
void flounce(Canvas& c, const Path& hem, int gathers, Color color) {
    // The hem has to run from left to right. It is reversed for the scallops and turned back
    // afterwards, so that it ends on the right, where the line to the neck goes on.
    const Path shape = scalloped(hem.reversed(), gathers, 0.3)
                           .reversed()
                           .lineTo({44, 472})
                           .curveTo({30, 512}, {-30, 512}, {-44, 472})
                           .close();
    cloth(c, shape, color);
    c.clip(shape, [&] {
        // One more point than there are gathers, for the creases between them. Each crease runs
        // 35% of the way to the neck and thins out.
        for (const Vec point : hem.points(gathers + 1))
            c.fill(taper(line(point, lerp(point, {0, 462}, 0.35)), 3, 2, 0), color.darker(0.25).alpha(0.6));
    });
}

void roundCollar(Canvas& c) {
    // The lace goes under the pearl collar. The bow follows outside the mirroring, as it sits in
    // the middle and covers the place where the halves meet.
    c.bothSides(0, [&] {
        const Path lace = "M0 508 C-3 534 -22 556 -50 556 C-90 554 -108 520 -90 492";
        cloth(c, scalloped(lace, 11, 0.5).lineTo({-44, 478}).close(), kBlush);
        cloth(c, "M-44 472 Q-62 486 -84 492 C-98 518 -82 546 -50 547 C-24 547 -6 530 0 506 Q-36 502 -44 472 z", kPearl);
    });
    bow(c, {0, 520}, 36, kRose);
    // Eight buttons, from y = 590 to 996, just above the cape's end at 1040.
    for (int y = 590; y < 1000; y += 58)
        pearl(c, {0, y}, 8);
}

void laceCollar(Canvas& c) {
    // The longer flounce first, so that the shorter one lies on top and leaves its edge in view.
    flounce(c, "M-128 508 C-120 596 120 596 128 508", 13, kLavender);
    flounce(c, "M-92 492 C-90 562 90 562 92 492", 10, kPearl);
    c.glossy(ellipse({0, 514}, 16, 19), kGold);
    c.glossy(ellipse({0, 514}, 10, 13), kViolet, {.outline = 1});
}

void standingCollar(Canvas& c) {
    // Painted before the collar, which covers the cord's upper end.
    c.rod("M0 505 C10 545 80 540 112 590 C126 612 130 700 134 1000", kGold, 6, 1.5);
    c.bothSides(0, [&] {
        const Path wing = "M-43 458 Q-30 478 -10 480 Q0 484 -1 508 Q-36 504 -52 480 z";
        // A wider, darker line beneath the gold one leaves a rim of 3 on either side of it.
        c.stroke(wing, kGold.darker(0.35), 9);
        c.outlined(wing, vertical({kCherry.lighter(0.2), kCherry.darker(0.1)}), kGold, 3);
    });
    for (const Vec knot : {Vec{0, 514}, {48, 544}, {98, 574}}) {
        // The knot in the middle stays level; the two along the cord are turned to follow it.
        c.at(knot, 1, knot.x > 0 ? -55 : 0, [&] {
            c.rod(ellipse({-12, 0}, 9, 5).paired(), kGold, 3, 1);
            pearl(c, {}, 6, kGold);
        });
    }
}

void beadedCollar(Canvas& c) {
    flounce(c, "M-112 500 C-110 590 110 590 112 500", 9, kCream);
    // Counts the beads to alternate their colours. With eleven of them, both ends are teal.
    size_t index = 0;
    for (const Vec bead : Path("M-52 480 C-48 540 48 540 52 480").points(11))
        pearl(c, bead, 8.5, index++ % 2 == 0 ? kTeal : kCoral);
    flower(c, {0, 540}, 21, kCoral, 6);
}

void sailorCollar(Canvas& c) {
    // The striped insert lies beneath the two halves of the collar, and the bow covers the point
    // at (0, 572) where those meet.
    cloth(c, "M-40 486 Q0 516 40 486 L0 566 z", kPearl);
    c.stroke("M-22 519 Q0 526 22 519 M-13 535 Q0 539 13 535", kBlue, 5);
    c.bothSides(0, [&] {
        cloth(c, "M-44 470 C-70 492 -104 498 -128 508 C-110 548 -50 562 0 572 C-20 540 -40 510 -44 470 z",
              kBlue.darker(0.15));
        c.stroke("M-113 508 C-96 536 -54 550 -16 558", kWhite, 4);
    });
    bow(c, {0, 574}, 42, kCherry);
}

void scarf(Canvas& c) {
    // The tails start at (38, 514), where the knot is painted last and hides their ends as well as
    // the band's.
    c.at({38, 514}, [&] {
        cloth(c, leafShape({}, {62, 66}, 36), kGold);
        cloth(c, leafShape({}, {-6, 92}, 40), kGold);
    });
    const Path band = "M-42 462 Q0 498 42 462 Q62 474 64 494 C40 538 -44 538 -64 494 Q-62 474 -42 462 z";
    cloth(c, band, kGold);
    c.pattern(band, {20, 15}, [&] { c.fill(circle({}, 2.8), kWhite.alpha(0.85)); });
    c.fill(taper("M-52 484 Q-12 518 36 506", 0, 4, 0), kGold.darker(0.3).alpha(0.7));
    cloth(c, ellipse({38, 514}, 15, 14), kGold);
}

constexpr Color kPrint = kWhite.alpha(0.55);

// Indexed by customer number minus one. There has to be a row for each customer: a missing one
// would still compile, but leave null pointers for the motif and the collar.
constexpr std::array<Cape, kCustomerCount> kCapes{{
    {kMint, [](Canvas& c) { c.fill(circle({}, 6), kPrint); }, roundCollar},
    {kLilac, [](Canvas& c) { c.fill(starShape({}, 9), kPrint); }, laceCollar},
    {rgb(0xFF8C96), [](Canvas& c) { c.fill(flowerShape({}, 11) + circle({}, 3).reversed(), kPrint); }, standingCollar},
    {rgb(0xFFD65C), [](Canvas& c) { c.fill(flowerShape({}, 10, 7) + circle({}, 3).reversed(), kPrint); }, beadedCollar},
    {rgb(0xA5DBFF), [](Canvas& c) { c.fill(sparkleShape({}, 9), kPrint); }, sailorCollar},
    {rgb(0xF78FC2), [](Canvas& c) { c.fill(heartShape({}, 8), kPrint); }, scarf},
}};

void drawNeck(Canvas& c, const Features& face) {
    const Path neck = Path("M0 380 L-37 380 C-34 430 -33 462 -48 482 L-48 540 L0 540").symmetric();
    c.outlined(neck, face.skin, lineOf(face), 2);
    // The chin's shadow, clipped so that its blur stays on the neck.
    c.clip(neck, [&] { c.soft(ellipse({4, 424}, 62, 38), shadeOf(face), 6); });
}

void drawFolds(Canvas& c, Color color) {
    // Three creases of the left side, which `paired` mirrors into six. They run down to y = 1040,
    // like the cape.
    for (const char* fold : {"M-150 580 C-158 660 -170 800 -172 1040", "M-84 590 C-98 680 -108 820 -104 1040",
                             "M-34 640 C-42 740 -46 860 -40 1040"}) {
        const Path crease = fold;
        c.soft(taper(crease, 0, 24, 30).paired(), color.darker(0.3).alpha(0.42), 6);
        // Light falls beside each dark fold, shifted up and outwards, which makes the cloth look
        // rounded.
        c.soft(taper(crease.moved(-22, -16), 0, 14, 20).paired(), kWhite.alpha(0.3), 6);
        c.fill(taper(crease.moved(-6, 6), 0, 3, 3).paired(), color.darker(0.34).alpha(0.4));
    }
    c.soft(taper("M-84 510 C-130 520 -166 530 -186 590", 2, 18, 2).paired(), kWhite.alpha(0.4), 6);
}

} // namespace

void drawBody(Canvas& c, int customer) {
    // Customers are numbered from 1; a number outside the table makes `at` throw.
    const Cape& cape = kCapes.at(static_cast<size_t>(customer - 1));
    const Path shape = Path("M0 506 Q-36 502 -44 474 C-72 498 -128 498 -162 524 C-198 552 -208 620 -220 700 "
                            "C-232 790 -240 900 -240 1040 L0 1040")
                           .symmetric();
    // Has to come before the cape, whose neckline covers the neck's straight lower end.
    drawNeck(c, featuresOf(customer));
    c.outlined(shape, linear({0, 480}, {0, 900}, {cape.cloth.lighter(0.15), cape.cloth.darker(0.06)}),
               cape.cloth.darker(0.42));
    c.pattern(shape, {58, 42}, [&] { cape.motif(c); });
    // The folds go over the print, so that the pattern darkens and brightens with the cloth.
    c.clip(shape, [&] { drawFolds(c, cape.cloth); });
    c.innerShade(shape, cape.cloth.darker(0.3).alpha(0.6), 9, {-6, 0});
    cape.collar(c);
}

} // namespace art
