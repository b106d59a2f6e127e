// Each design is the left shoe, on the model's foot.
#include "art/adornments/Trinkets.h"
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// The spot for toe ornaments, which the designs shift by a few units. Like the paths below it is
// in the model's own coordinates.
constexpr Vec kToe{-34, 421};
constexpr const char* kAnkleStrap = "M-36 384 Q-26 389 -15 384";
// An open line from the toe to the back of the heel. Designs shift it down for a thicker sole:
// moved by 3 and 9 wide, it reaches 7.5 below the line.
constexpr const char* kSole = "M-55 428 C-54 440 -34 443 -22 440 Q-13 436 -11 418";
constexpr const char* kPump = "M-39 398 C-46 410 -55 418 -55 429 C-52 440 -34 441 -23 439 C-12 434 -9 410 -13 392 "
                              "C-15 408 -20 419 -31 418 C-40 416 -41 408 -39 398 z";
// Starts at (-39, 398) and has its heel side at (-13, 392) like kPump, so ankle trimmings fit
// both. Only the toe and the opening differ.
constexpr const char* kPointedPump = "M-39 398 C-46 410 -56 420 -57 440 Q-40 444 -24 439 C-12 434 -9 410 -13 392 "
                                     "C-15 410 -22 420 -36 423 C-42 416 -41 408 -39 398 z";

void leather(Canvas& c, const Path& shape, Color color, double shine = 0.5) {
    c.glossy(shape, color, {.outline = 1.1, .shine = shine, .depth = 3});
}

// The upper goes over the sole and hides its inner half. Straps that should come out of the shoe
// have to be drawn before this call.
void pump(Canvas& c, Color color, Color sole) {
    band(c, kSole, 4, sole);
    leather(c, kPump, color);
    c.fill(taper("M-50 424 Q-50 431 -43 434", 0.6, 2.6, 0.6), kWhite.alpha(0.8));
}

void partyShoe(Canvas& c, Color color) {
    leather(c, "M-17 404 L-9 402 L-9 432 H-14 z", kGold);
    leather(c, kPointedPump, color, 0.8);
    c.fill(taper("M-50 422 Q-53 430 -52 436", 0.6, 2.4, 0.6), kWhite.alpha(0.8));
}

// Only the shaft depends on top: it takes the leg's width at that height plus 3 on each side. It
// then joins a fixed foot at (-12, 382) and (-39, 382), so every height shares the same foot.
Path bootShape(double top) {
    const Box leg = acrossLeg(top).bounds();
    return Path()
        .moveTo({leg.right() + 3, top})
        .curveTo({leg.right() + 2, top + 20}, {-13, 366}, {-12, 382})
        .join("M-12 382 C-8 400 -8 430 -22 439 C-36 442 -54 439 -56 428 C-54 412 -40 402 -39 382")
        .curveTo({-39, 366}, {leg.x - 2, top + 20}, {leg.x - 3, top})
        .close();
}

void crossLacing(Canvas& c, double top, int crossings, Color color) {
    Path laces;
    // One more eye than crossings, as each crossing fills the gap between two eyes. Its two lines
    // run from 6 on one side to 6 on the other, making an X.
    const std::vector<Vec> eyes = Path().moveTo({-26, top}).quadTo({-25, 398}, {-32, 414}).points(crossings + 1);
    for (size_t i = 1; i < eyes.size(); ++i)
        laces +=
            line(eyes[i - 1] - Vec{6, 0}, eyes[i] + Vec{6, 0}) + line(eyes[i - 1] + Vec{6, 0}, eyes[i] - Vec{6, 0});
    band(c, laces, 1.5, color);
}

/// Ribbons wound up the shin.
void ankleRibbons(Canvas& c, int turns, Color color) {
    // Each turn climbs 20 and starts where the last one ended: the first goes from y = 400 to 380,
    // the second to 360, the third to 340.
    for (int turn = 0; turn < turns; ++turn) {
        const Box low = acrossLeg(400 - 20 * turn).bounds();
        const Box high = acrossLeg(380 - 20 * turn).bounds();
        band(c, line(low.at(0, 0), high.at(1, 0)), 2.8, color);
        band(c, line(low.at(1, 0), high.at(0, 0)), 2.8, color);
    }
}

void maryJane(Canvas& c, const Colorway& colors) {
    // The strap is drawn first so that the shoe covers its ends, and the heart then sits on it as
    // a buckle.
    band(c, "M-39 400 Q-27 396 -13 401", 4.5, colors.accent);
    pump(c, colors.accent, colors.trim);
    heart(c, {-38, 400}, 4.5, kGold);
    bow(c, kToe + Vec{0, 2}, 12, colors.trim);
}

void butterflyShoe(Canvas& c, const Colorway& colors) {
    partyShoe(c, colors.main);
    band(c, kAnkleStrap, 3, colors.main);
    flutterer(c, kToe, 15, 14, colors.trim, colors.accent);
    flutterer(c, {-39, 380}, 10, -30, colors.accent, colors.trim);
}

void sweetShoe(Canvas& c, const Colorway& colors) {
    band(c, Path(kSole).moved(0, 3), 9, colors.trim);
    c.dashed(Path(kSole).moved(0, 5), colors.accent, 3, 0, 6);
    band(c, "M-26 388 L-30 418", 4, colors.main);
    pump(c, colors.main, colors.accent);
    // The frill and ankle strap come after the shoe, unlike the middle strap above, which has to
    // disappear into it.
    frill(c, kAnkleStrap, 9, colors.trim);
    band(c, kAnkleStrap, 4, colors.main);
    c.at(kToe, 0.22, 10, [&] { strawberry(c); });
}

void shellSandal(Canvas& c, const Colorway& colors) {
    band(c, kSole, 4, colors.main);
    band(c, "M-50 420 Q-32 412 -14 424", 6, colors.main);
    beads(c, "M-26 388 L-31 414", 2.2);
    beads(c, kAnkleStrap, 2.6);
    seashell(c, kToe + Vec{1, -3}, 12, colors.accent);
}

void deckShoe(Canvas& c, const Colorway& colors) {
    band(c, Path(kSole).moved(0, 1), 6, colors.trim);
    cloth(c, "M-38 394 C-46 410 -55 418 -55 429 C-52 438 -34 439 -23 437 C-12 432 -9 410 -13 392 Q-24 410 -38 394 z",
          {colors.trim, Print::Stripes, colors.main, 8});
    // Binds the opening by following the upper's top edge between the same two end points.
    band(c, "M-38 394 Q-25 409 -13 392", 3, colors.main);
    bow(c, {-28, 407}, 11, colors.accent);
}

void snowBoot(Canvas& c, const Colorway& colors) {
    band(c, Path(kSole).moved(0, 2), 6, kCocoa);
    leather(c, bootShape(326), colors.main, 0.25);
    // Lacing starts 20 below the top of the boot, which keeps it clear of the fur trim.
    crossLacing(c, 346, 5, colors.accent);
    fur(c, "M-42 326 Q-28 332 -16 326", 19, colors.trim);
    band(c, "M-45 334 L-51 352", 1.2, colors.accent);
    pompom(c, {-52, 356}, 7, colors.trim);
}

void roseSlipper(Canvas& c, const Colorway& colors) {
    partyShoe(c, colors.trim.mix(colors.main, 0.4));
    beads(c, "M-40 402 C-42 424 -18 424 -14 398", 1.8);
    rosette(c, kToe + Vec{-2, 3}, 8, colors.accent);
    sparkle(c, {-52, 434}, 7);
}

void silkSlipper(Canvas& c, const Colorway& colors) {
    band(c, Path(kSole).moved(0, 2), 7, colors.trim);
    cloth(c, kPump, {colors.main, Print::Blossoms, colors.trim, 13});
    // Traces the opening of kPump backwards, point for point. If kPump changes, this line has to
    // change too.
    band(c, "M-39 398 C-41 408 -40 416 -31 418 C-20 419 -15 408 -13 392", 2.2, kGold);
    band(c, kAnkleStrap, 2, colors.accent);
    cloth(c, "M-38 386 L-45 402 L-38 404 z", {colors.accent});
    flower(c, kToe + Vec{-3, 5}, 9, colors.accent);
}

void petalShoe(Canvas& c, const Colorway& colors) {
    ankleRibbons(c, 2, colors.accent);
    leather(c, "M-46 420 Q-62 430 -66 416 Q-72 440 -40 440 z", colors.main);
    pump(c, colors.main, colors.main);
    pearl(c, {-66, 414}, 4, kGold);
    // The three petals share a root at (-32, 425), which the flower drawn afterwards covers.
    for (const Vec tip : {Vec{-50, 402}, {-12, 404}, {-29, 397}})
        cloth(c, leafShape(kToe + Vec{2, 4}, tip, 12), {colors.trim});
    flower(c, kToe + Vec{2, 1}, 9, kLinen);
}

void brogue(Canvas& c, const Colorway& colors) {
    band(c, Path(kSole).moved(0, 2), 5, kCocoa);
    const Path upper =
        "M-37 388 C-44 408 -55 416 -55 429 C-52 440 -34 441 -23 439 C-11 434 -9 408 -13 388 Q-25 396 -37 388 z";
    leather(c, upper, colors.main);
    // The toe piece is cut larger than the shoe, and the clip gives it the exact outline of the
    // upper.
    c.clip(upper, [&] { cloth(c, "M-60 412 Q-40 412 -37 422 Q-26 414 -6 428 V410 L-44 398 z", {colors.trim}); });
    c.dashed("M-52 421 Q-42 419 -38 428 Q-28 421 -17 429", colors.trim, 1.3, 0, 3);
    crossLacing(c, 397, 2, colors.accent);
    bow(c, {-26, 396}, 9, colors.accent);
}

void pointeShoe(Canvas& c, const Colorway& colors) {
    ankleRibbons(c, 3, colors.main);
    leather(c, kPump, colors.main, 0.8);
    stitches(c, "M-44 404 C-48 426 -20 430 -14 408", colors.trim);
    // Three turns of ribbon end at y = 340, so the bow sits on the last crossing.
    satinBow(c, {-41, 342}, 13, colors.main, -25);
    gem(c, circle(kToe + Vec{1, 0}, 3), colors.accent);
}

void trainer(Canvas& c, const Colorway& colors) {
    const Path upper = bootShape(366);
    leather(c, upper, colors.accent, 0.15);
    // The toe cap is a tilted ellipse that reaches past the shoe. Clipping to the same upper keeps
    // it inside.
    c.clip(upper, [&] { leather(c, ellipse({-38, 434}, 22, 15).rotated(12, {-38, 434}), colors.trim); });
    cloth(c, "M-33 364 Q-26 356 -19 364 L-24 418 L-39 416 Q-32 396 -33 364 z", {colors.main});
    crossLacing(c, 372, 4, colors.trim);
    band(c, Path(kSole).moved(0, 1), 7, colors.trim);
    c.stroke(Path(kSole).moved(0, 1), colors.main, 1.4);
    bow(c, {-26, 371}, 10, colors.trim);
}

void starShoe(Canvas& c, const Colorway& colors) {
    partyShoe(c, colors.main);
    // The glitter fills a box around the shoe, so it is clipped to the outline that partyShoe has
    // just drawn.
    c.clip(kPointedPump, [&] { glitter(c, {-60, 400, 54, 46}, 16, 4, 2, colors.accent); });
    ankleRibbons(c, 1, colors.accent);
    star(c, kToe + Vec{-1, 1}, 11, colors.accent);
}

void rollerSkate(Canvas& c, const Colorway& colors) {
    for (const Vec wheel : {Vec{-12, 436}, {-50, 442}, {-24, 444}}) {
        leather(c, ellipse(wheel, 7, 8.5), colors.accent);
        pearl(c, wheel, 3, kLemon);
    }
    // Squeezing the boot towards its top edge lifts the foot to make room for the wheels: y = 440
    // becomes about 437. The sole moves up by 3 to match. The wheels are already down, so the boot
    // covers their tops.
    leather(c, bootShape(338).stretched(1, 0.97, {0, 338}), kLinen);
    band(c, Path(kSole).moved(0, -3), 4, colors.main);
    band(c, "M-43 339 Q-28 344 -13 339", 7, colors.main);
    crossLacing(c, 352, 5, colors.accent);
    star(c, {-38, 424}, 7, colors.trim);
}

void dancingShoe(Canvas& c, const Colorway& colors) {
    leather(c, "M-19 404 L-8 402 V434 H-17 z", kCocoa);
    band(c, "M-38 397 L-14 408 M-14 396 L-41 408", 3, colors.main);
    pump(c, colors.main, kCocoa);
    // The dots repeat every 9 across and 6 down, over the finished shoe but under the frill.
    c.pattern(kPump, {9, 6}, [&] { c.fill(circle({}, 1.5), colors.trim); });
    frill(c, "M-42 412 Q-32 422 -19 415", 10, colors.accent);
}

// The designs give one shoe, and mirroring about x = 0 makes the pair. On the model it stays in
// place.
WardrobePiece pairOf(Theme theme, void (*shoe)(Canvas&, const Colorway&)) {
    const auto worn = [=](Canvas& c, const Colorway& colors) { c.bothSides(0, [&] { shoe(c, colors); }); };
    const auto shown = [=](Canvas& c, const Colorway& colors) {
        c.bothSides(0, [&] {
            // Brings the feet up to the origin for the icon: the toe at (-34, 421) lands at (-32,
            // 21). The shift is inside the mirroring, so its 2 to the right moves both shoes
            // towards each other.
            c.at({2, -400}, [&] {
                // The insole, where the foot would be.
                cloth(c,
                      "M-35 386 Q-25 376 -15 386 C-11 404 -14 432 -24 437 Q-48 440 -52 427 C-50 414 -38 402 -35 386 z",
                      {kCream.mix(kPeach, 0.4)});
                shoe(c, colors);
            });
        });
    };
    return {theme, worn, shown};
}

} // namespace

Rail shoes() {
    return {pairOf(Theme::Sweetheart, maryJane),  pairOf(Theme::Butterfly, butterflyShoe),
            pairOf(Theme::Cupcake, sweetShoe),    pairOf(Theme::Mermaid, shellSandal),
            pairOf(Theme::Sailor, deckShoe),      pairOf(Theme::Winter, snowBoot),
            pairOf(Theme::RoseBall, roseSlipper), pairOf(Theme::Blossom, silkSlipper),
            pairOf(Theme::Fairy, petalShoe),      pairOf(Theme::School, brogue),
            pairOf(Theme::Ballet, pointeShoe),    pairOf(Theme::Playtime, trainer),
            pairOf(Theme::Starlight, starShoe),   pairOf(Theme::PopStar, rollerSkate),
            pairOf(Theme::Fiesta, dancingShoe)};
}

} // namespace art
