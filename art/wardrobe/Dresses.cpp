// Dresses that end at the knee or above it.
#include "art/adornments/Trinkets.h"
#include "art/wardrobe/Tailoring.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// Everything on the skirt is placed through the one `cut`, by fractions across and down it, so a
// new hem or width carries the frills, lace, band and bows along. The two frills come before
// skirt(), which then covers their upper edges; the bodice, sash and satin bow go on top in that
// order.
void sweetheartDress(Canvas& c, const Colorway& colors) {
    const Skirt cut{.hem = 144, .width = 136, .bell = 0.66, .folds = 8};
    const Fabric spotted{colors.main, Print::Hearts, colors.trim, 27};
    frill(c, cut.round(1.07), 22, colors.main.lighter(0.6));
    frill(c, cut.round(0.98), 25, colors.trim);
    skirt(c, cut, spotted);
    lace(c, cut.round(0.9, -0.97, 0.97), 4.2, colors.trim);
    band(c, cut.round(0.88, -0.98, 0.98), 4.5, colors.accent);
    // With 8 folds the odd valleys pair up around the middle one, valley 4: 1 with 7 and 3 with 5.
    // A different number of folds needs a different list.
    for (const int fold : {1, 3, 5, 7})
        bow(c, cut.at(cut.valley(fold), 0.89), 16, colors.accent);
    bodice(c, Neck::Round, {colors.main, Print::Dots, colors.trim, 13});
    // Left open at the top, so that the frill runs only down one side and up the other. The cloth
    // takes a copy of it, whose neck curve runs back from (22, -172) to (-22, -172) before the
    // path is closed.
    const Path bib = "M-27 -168 C-29 -120 -20 -88 0 -88 C20 -88 29 -120 27 -168";
    frill(c, bib, 9, colors.trim);
    cloth(c, Path(bib).join("M22 -172 Q0 -154 -22 -172").close(), {colors.trim});
    for (const double y : {-130, -116, -102})
        heart(c, {0, y}, 5, colors.accent);
    puffSleeves(c, {colors.main, Print::Dots, colors.trim, 13}, colors.trim);
    roundCollar(c, colors.trim);
    bow(c, {0, -156}, 13, colors.accent);
    sash(c, colors.accent);
    satinBow(c, {0, -48}, 32, colors.accent);
}

// Pours a topping over the skirt shape `cut` and scatters sprinkles on it. `cut.folds` must be at
// least 1, because the spacing of the drips is divided by a count made from it.
void icing(Canvas& c, const Skirt& cut, Color color) {
    Path drips;
    const int count = cut.folds * 2;
    for (int i = 0; i <= count; ++i) {
        // Spaces the drips evenly from edge to edge. With 6 folds the count is 12, so i = 0, 6 and
        // 12 give -0.94, 0 and 0.94.
        const double across = 0.94 * (2.0 * i / count - 1);
        // The sine makes the lengths uneven without any randomness: the drips end at 1.08 for i =
        // 0, about 1.18 for i = 1 and about 0.95 for i = 2. They start at 0.8, well inside the
        // skirt, so that they join it.
        drips += taper(cut.along(across, 0.8, 1.08 + 0.13 * std::sin(i * 2.3)), 19, 16, 15);
    }
    const Path shape = cut.outline() + drips;
    cloth(c, shape, {color});
    // Starts again from the same constant on each call, so the sprinkles keep their angles and
    // colours from one drawing to the next. Another draw from it inside the loop would change the
    // sprinkles that follow.
    Random random(5);
    for (int i = 0; i < 46; ++i) {
        // Steps of 0.618, wrapped at 1, spread neighbours far apart: i = 1 lands at 0.21 across
        // and i = 2 at -0.48. The height meanwhile grows steadily from 0.2 to about 0.96, so the
        // sprinkles cover the icing without clumping.
        const Vec spot = cut.at(std::fmod(i * 0.618, 1) * 1.8 - 0.9, 0.2 + 0.78 * i / 46);
        // Half a sprinkle, laid off to both sides of the spot. Half a turn of angles is enough,
        // because a line looks the same when turned by 180 degrees.
        const Vec half = polar(2.6, random.between(0, 180));
        c.stroke(line(spot - half, spot + half), random.pick(kRainbow), 3);
    }
}

// Built from the bottom tier up, with hems at 140, 76 and 14, so that each tier hides the upper
// edge of the one before. The fruit, lacing and sweets come after the cloth they sit on.
void cupcakeDress(Canvas& c, const Colorway& colors) {
    // Starts at y = 50, which is 26 above the middle tier's hem at 76. That overlap keeps the
    // upper edge out of sight; raising the middle hem above 50 would uncover it.
    const Skirt lowest{.hem = 140, .width = 142, .folds = 15, .ripple = 5, .top = 50, .waist = 108};
    const Skirt middle{.hem = 76, .width = 122, .bell = 0.9, .folds = 8};
    frill(c, lowest.round(0.98), 20, colors.trim);
    pleatedSkirt(c, lowest, {colors.accent});
    frill(c, middle.round(0.97), 20, colors.trim);
    skirt(c, middle, {colors.main});
    beads(c, middle.round(0.98), 3.6, colors.trim);
    icing(c, {.hem = 14, .width = 100, .bell = 0.8, .folds = 6, .ripple = 0, .dip = 14}, colors.trim);
    // The tilt follows the place: -0.72 across gives 14.4 and 0.72 gives -14.4, so the two sides
    // mirror each other.
    for (const double across : {-0.72, -0.26, 0.26, 0.72})
        c.at(middle.at(across, 1.08), 0.27, across * -20, [&] { strawberry(c); });
    bodice(c, Neck::Square, {colors.main});
    cloth(c, "M-20 -141 H20 L11 -50 H-11 z", {colors.trim});
    // Two zigzags in one stroke, the second being the first with its x values negated. They cross
    // between the rows and so read as lacing.
    c.stroke("M-18 -128 L16 -110 L-14 -92 L12 -74 L-11 -60 M18 -128 L-16 -110 L14 -92 L-12 -74 L11 -60",
             colors.accent.darker(0.1), 2.4);
    c.bothSides(0, [&] { lace(c, "M-21 -138 L-13 -56", 3.5, colors.trim); });
    puffSleeves(c, {colors.accent, Print::Stripes, colors.trim, 12}, colors.trim, 1.12);
    lace(c, neckline(Neck::Square), 4, colors.trim);
    sash(c, colors.accent);
    c.at({0, -48}, 0.46, [&] { sweet(c); });
    c.at({0, -136}, 0.3, [&] { cherries(c); });
}

void sailorDress(Canvas& c, const Colorway& colors) {
    const Skirt cut{.hem = 132, .width = 104, .bell = 0.25, .folds = 11, .ripple = 3, .dip = 14};
    pleatedSkirt(c, cut, {colors.main});
    c.stroke(cut.round(0.9), colors.trim, 5);
    c.stroke(cut.round(0.84), colors.trim, 2.4);
    bodice(c, Neck::Round, {colors.trim});
    puffSleeves(c, {colors.trim}, colors.main, 0.95);
    // Drawn before the collar, whose halves then cover its sloping sides and its tip at y = -116.
    cloth(c, "M-22 -170 Q0 -156 22 -170 L0 -116 z", {colors.trim, Print::Stripes, colors.main, 8});
    // The coordinates describe the left half only, and bothSides() repeats them mirrored about x =
    // 0. The collar halves meet at (0, -108), where the satin bow drawn later hides the join.
    c.bothSides(0, [&] {
        cloth(c, "M-20 -179 L-58 -166 Q-54 -132 0 -108 Q-16 -140 -20 -179 z", {colors.main});
        c.stroke("M-52 -166 Q-48 -138 -7 -117", colors.trim, 2.2);
        buttons(c, "M-17 -32 L-20 2", 3, 4.4, kGold);
    });
    sash(c, colors.main, 16);
    satinBow(c, {0, -110}, 29, colors.accent);
    star(c, {0, -48}, 9);
}

void winterCoat(Canvas& c, const Colorway& colors) {
    const Skirt cut{.hem = 172, .width = 116, .bell = 0.3, .folds = 5, .ripple = 6};
    skirt(c, cut, {colors.main, Print::Snow, colors.trim, 38});
    fur(c, cut.along(0, 0.05), 15, colors.trim);
    fur(c, cut.round(1), 27, colors.trim);
    // The 7 is the sleeve's ease, and cuffLine() below gets the same number, so that the fur is as
    // wide as the sleeve it trims. Change both together.
    longSleeves(c, {colors.main}, 7);
    for (const Arm& arm : kArms)
        fur(c, cuffLine(arm, 7, 0.86), 19, colors.trim);
    bodice(c, Neck::High, {colors.main});
    buttons(c, "M-12 -90 V-70", 2, 4.2, kGold);
    buttons(c, "M12 -90 V-70", 2, 4.2, kGold);
    sash(c, colors.accent, 12);
    gem(c, heartShape({0, -47}, 9), colors.main);
    // The cape goes over the finished sleeves, bodice and sash. Only its right half is written
    // out; symmetric() supplies the left.
    cloth(c, Path("M0 -182 H20 C36 -172 56 -174 66 -162 Q82 -140 88 -114 Q40 -104 0 -106").symmetric(),
          {colors.main, Print::Snow, colors.trim, 26});
    c.bothSides(0, [&] {
        creases(c, {"M-60 -112 Q-56 -140 -44 -160", "M-32 -108 Q-30 -134 -24 -154"}, colors.main, 3);
    });
    // Follows the cape's lower edge by its own numbers: the middle of this curve is at y = -105.5,
    // where the cape ends at -106. If the cape gets longer, this line has to move too.
    fur(c, "M-85 -115 Q0 -96 85 -115", 16, colors.trim);
    c.bothSides(0, [&] {
        band(c, "M0 -160 Q-12 -150 -14 -134", 1.6, colors.accent);
        pompom(c, {-14, -132}, 8, colors.trim);
    });
    fur(c, "M-27 -179 Q0 -160 27 -179", 19, colors.trim);
    // Comes last because it covers the place where both pompom cords start, at (0, -160).
    bow(c, {0, -159}, 13, colors.accent);
}

// The net and then three tiers of petals, each tier shorter than the last and drawn over it. The
// wing-like leaves, vines and flowers are laid on the finished bodice.
void fairyDress(Canvas& c, const Colorway& colors) {
    const Skirt net{.hem = 150, .width = 146, .bell = 0.6, .folds = 11};
    skirt(c, net, {colors.trim, Print::Sequins, kWhite, 18});
    lace(c, net.round(1), 4, kLinen);
    petalSkirt(c, {.hem = 150, .width = 140, .bell = 0.6, .folds = 6, .ripple = 0, .dip = 40},
               {.color = colors.main.darker(0.1), .lower = colors.main.hueShifted(-36)});
    const Skirt petals{.hem = 84, .width = 124, .bell = 0.65, .folds = 5, .ripple = 0, .dip = 44};
    petalSkirt(c, petals, {colors.main, Print::Sequins, kWhite, 20, colors.main.lighter(0.65)});
    for (const double across : {-1.0, -0.5, 0.0, 0.5, 1.0})
        pearl(c, petals.at(across, 1.02), 4.5);
    petalSkirt(c, {.hem = 0, .width = 82, .folds = 6, .ripple = 0, .dip = 22}, {colors.accent});
    bodice(c, Neck::Sweetheart, {colors.main, Print::Sequins, kWhite, 15});
    c.bothSides(0, [&] {
        // Only the first entry has to name Vec: the list's type is deduced from it, and the bare
        // braces after it are converted.
        for (const Vec tip : {Vec{-80, -122}, {-92, -146}, {-84, -174}})
            cloth(c, leafShape({-40, -160}, tip, 24), {.color = colors.trim, .lower = colors.main.lighter(0.4)});
    });
    c.bothSides(0, [&] {
        // Begins at x = 4, just past the middle, so that the vine and its mirror image cross above
        // the waist.
        const Path vine = "M4 -54 C-10 -70 -34 -84 -32 -110 C-30 -126 -12 -122 -16 -110 Q-20 -104 -24 -110";
        c.rod(vine, kGold, 1.8, 0.6);
        for (const Vec stalk : {Vec{-12, -70}, {-26, -87}})
            cloth(c, leafShape(stalk, stalk + Vec{-17, -1}, 9), {colors.accent});
    });
    flutterer(c, {0, -94}, 14, 0, colors.trim, colors.accent);
    beads(c, neckline(Neck::Sweetheart), 2.6);
    gem(c, heartShape({0, -134}, 8), colors.accent);
    // Runs from the outside in, so the middle flower ends up on top. The size falls with the
    // distance from the middle, 14, 12.1 and 10.4, while y rises from -46 to about -50.3, which
    // bends the row upwards at its ends.
    for (const double x : {-36, 36, -19, 19, 0})
        flower(c, {x, -46 - std::abs(x) * 0.12}, 14 - std::abs(x) * 0.1, std::abs(x) == 19 ? colors.trim : kLinen);
    c.bothSides(0, [&] { flower(c, {-42, -162}, 10, kLinen); });
    glitter(c, {-120, 20, 240, 150}, 9, 10, 4);
}

void tutu(Canvas& c, const Colorway& colors) {
    for (int layer = 0; layer < 4; ++layer) {
        // From layer 0 to 3 the hem rises through 92, 71, 50 and 29 and the width shrinks through
        // 132, 130, 124 and 114, so each later layer leaves a rim of the one below. Writing 92.0
        // and 132.0 keeps these values double, since braces refuse to narrow an int variable.
        const Skirt net{.hem = 92.0 - 21 * layer,
                        .width = 132.0 - layer * layer * 2,
                        .bell = 0.55,
                        .folds = 19 - 2 * layer,
                        .ripple = 8,
                        .dip = 30};
        const Color tint = colors.main.lighter(0.12 * layer);
        frill(c, net.round(0.94), 17, tint.lighter(0.35));
        skirt(c, net, {tint, layer == 3 ? Print::Sequins : Print::Plain, kWhite, 15});
    }
    const Skirt basque{.hem = -8, .width = 72, .bell = 0.3, .folds = 5, .ripple = 0, .dip = 28};
    petalSkirt(c, basque, {colors.accent.lighter(0.3)});
    flutterSleeves(c, colors.trim, colors.main.lighter(0.3));
    bodice(c, Neck::Sweetheart, {colors.main});
    cloth(c, "M-24 -147 Q-8 -148 0 -136 Q8 -148 24 -147 L0 -36 z", {colors.trim, Print::Sequins, colors.accent, 11});
    c.bothSides(0, [&] {
        beads(c, "M-31 -170 L-27 -146 L0 -34", 2.4);
        beads(c, "M-40 -50 Q-22 -44 0 -32", 2.6);
        c.stroke("M-22 -96 C-34 -100 -44 -116 -36 -122 C-28 -124 -30 -114 -34 -114", colors.trim, 1.6);
    });
    gem(c, dropShape({0, -124}, 6), colors.accent);
    // Covers the point where the bead lines from both sides run together, at (0, -34) and (0,
    // -32).
    rosette(c, {0, -34}, 10, colors.accent);
}

} // namespace

// The drawing functions above are private to this file, so this list is the only way to them. A
// new dress has to be entered here with its theme.
Rail dresses() {
    return {{Theme::Sweetheart, sweetheartDress}, {Theme::Cupcake, cupcakeDress}, {Theme::Sailor, sailorDress},
            {Theme::Winter, winterCoat},          {Theme::Fairy, fairyDress},     {Theme::Ballet, tutu}};
}

} // namespace art
