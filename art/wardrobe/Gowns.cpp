// Long gowns. Their hems stop short of the toes, so that the shoes still show.
#include "art/wardrobe/Tailoring.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// The beads hang to y = -168 in the middle, and the stone is centred 9 below that.
void necklace(Canvas& c, Color stone) {
    beads(c, "M-18 -180 Q0 -156 18 -180", 2.2);
    gem(c, dropShape({0, -159}, 3.6), stone);
}

// Worked from the back forwards: train, long skirt, shorter skirt, sleeves, bodice. Each skirt
// gets its lace before the next layer goes on, so the upper skirt can cover the lower one's.
void butterflyGown(Canvas& c, const Colorway& colors) {
    train(c, {.hem = 356, .width = 172, .bell = 0.4, .folds = 9, .dip = 14}, {colors.trim});
    const Skirt under{.hem = 352, .width = 176, .bell = 0.42, .folds = 9, .ripple = 12, .dip = -166};
    const Skirt over{.hem = 250, .width = 160, .bell = 0.45, .folds = 7, .ripple = 12, .dip = -140};
    skirt(c, under, {.color = colors.main, .lower = colors.trim});
    lace(c, under.round(1), 4.5, kLinen);
    skirt(c, over, {colors.main, Print::Sequins, kWhite, 24, colors.main.mix(colors.accent, 0.7)});
    lace(c, over.round(1), 4.5, kLinen);
    flutterSleeves(c, colors.main.lighter(0.4), colors.trim);
    bodice(c, Neck::Sweetheart, {colors.main, Print::Sequins, kWhite, 16});
    lace(c, neckline(Neck::Sweetheart), 3, kLinen);
    sash(c, colors.trim, 11);
    flutterer(c, {0, -98}, 40, 0, colors.accent, colors.trim);
    // Each entry is a place on the upper skirt, across and down. Lower ones are bigger and outer
    // ones lean more: (-0.3, 0.3) gives size 13.6 and tilt -12, (-0.85, 0.9) gives 20.8 and -34.
    for (const Vec spot : {Vec{-0.3, 0.3}, {0.45, 0.45}, {-0.6, 0.62}, {0.1, 0.72}, {0.8, 0.8}, {-0.85, 0.9}})
        flutterer(c, over.at(spot.x, spot.y), 10 + 12 * spot.y, spot.x * 40, colors.trim, colors.accent);
    necklace(c, colors.accent);
}

void mermaidGown(Canvas& c, const Colorway& colors) {
    // Fin and petals both start at y = 220, with waists of 46 and 44. The tail is drawn after them
    // and is 50 to either side at y = 236, so it hides where they begin.
    const Skirt fin{
        .hem = 392, .width = 158, .bell = -0.35, .folds = 9, .ripple = 12, .dip = -8, .top = 220, .waist = 46};
    skirt(c, fin, {colors.accent, Print::Sequins, kWhite, 20, colors.accent.lighter(0.5)});
    petalSkirt(c, {.hem = 344, .width = 122, .bell = -0.3, .folds = 6, .ripple = 0, .dip = 10, .top = 220, .waist = 44},
               {.color = colors.main, .lower = colors.trim});
    const Path tail = Path("M0 -50 H39 C42 -20 62 4 63 56 C64 120 52 180 50 236 Q24 244 0 272").symmetric();
    cloth(c, tail, {colors.main, Print::Scales, kWhite, 18, colors.main.hueShifted(26)});
    c.soft(taper("M-22 -10 Q-32 80 -20 220", 4, 22, 4), kWhite.alpha(0.4), 6);
    c.bothSides(0, [&] {
        // The tail's lower edge once more, mirrored to the left. These numbers have to change with
        // those in `tail`.
        beads(c, "M-50 236 Q-24 244 0 272", 3.6);
        frill(c, "M-46 -42 Q-24 -40 0 -22", 30, colors.trim);
    });
    flutterSleeves(c, colors.trim, colors.main.lighter(0.5));
    bodice(c, Neck::Scoop, {colors.accent, Print::Scales, kWhite, 11});
    // Covers the upper edge of the frill drawn above and the lower end of the bodice. Its own
    // lower edge is then beaded, and the star hides the point where the two sides meet.
    cloth(c, Path("M0 -56 Q20 -56 40 -60 L43 -42 Q20 -38 0 -22").symmetric(), {colors.accent});
    beads(c, neckline(Neck::Scoop), 3);
    c.bothSides(0, [&] {
        beads(c, "M-42 -43 Q-20 -39 0 -23", 3.2);
        beads(c, "M-60 30 Q-30 56 0 -14", 2.4);
    });
    seashell(c, {0, -128}, 19, colors.trim);
    star(c, {0, -26}, 16);
}

// Builds outwards from the wide skirt: a panel of frills down the front, swags over the hips, then
// bodice and sleeves. The swags come after the panel, so they cover its upper end.
void ballGown(Canvas& c, const Colorway& colors) {
    const Skirt cut{.hem = 352, .width = 198, .bell = 0.66, .folds = 10, .dip = 14};
    frill(c, cut.round(0.98), 32, colors.trim);
    skirt(c, cut, {colors.main, Print::Sequins, kWhite, 34});
    lace(c, cut.round(0.99), 5, kLinen);
    // Never drawn as a skirt. It only supplies the curves that place the frills and the two gold
    // edges of the front panel.
    const Skirt front{.hem = 356, .width = 96, .bell = 0.1, .ripple = 0, .top = 20, .waist = 14};
    // Goes from the hem upwards, at 0.9, 0.785 and so on to 0.21, so that each frill falls over
    // the top of the one below. Even tiers take the trim colour and odd ones linen.
    for (int tier = 0; tier < 7; ++tier)
        frill(c, front.round(0.9 - 0.115 * tier, -0.8, 0.8), 50, tier % 2 == 0 ? colors.trim : kLinen);
    c.bothSides(0, [&] {
        band(c, front.along(-1), 9, kGold);
        beads(c, front.along(-1), 3.4);
    });
    // Used again for the puff sleeves, so that they match the swags.
    const Color satin = colors.main.hueShifted(-6).lighter(0.06);
    const Skirt swags{.hem = 96, .width = 156, .bell = 0.6, .folds = 4, .ripple = 46, .dip = 10};
    frill(c, swags.round(0.97, -0.96, 0.96), 22, kLinen);
    skirt(c, swags, {satin, Print::Sequins, kWhite, 22});
    // Each swag gets two creases, 0.7 and 0.85 of the way down. valley() accepts fractions, and
    // stopping at 0.04 and 0.96 keeps the creases clear of the gathers between swags.
    for (int swag = 0; swag < swags.folds; ++swag)
        for (const double down : {0.7, 0.85})
            creases(c, {swags.round(down, swags.valley(swag + 0.04), swags.valley(swag + 0.96))}, satin, 3.5);
    beads(c, swags.round(0.99, -0.9, 0.9), 3, kGold);
    // Counts up to and including `folds`, because 4 swags have 5 ends. The factor 0.94 draws the
    // outer rosettes in from the edge of the skirt.
    for (int fold = 0; fold <= swags.folds; ++fold)
        rosette(c, swags.at(swags.valley(fold) * 0.94, 1), 16, colors.accent);
    bodice(c, Neck::Scoop, {colors.main});
    cloth(c, Path("M0 -140 H24 L12 -50 L0 -30").symmetric(), {colors.trim, Print::Argyle, kWhite, 12});
    c.bothSides(0, [&] { beads(c, "M-40 -48 Q-16 -44 0 -28", 3, kGold); });
    puffSleeves(c, {satin}, kLinen, 1.18);
    // Lies over the tops of the sleeves and hides the upper edge of the argyle panel at y = -140.
    frill(c, "M-40 -168 C-30 -138 30 -138 40 -168", 19, kLinen);
    beads(c, neckline(Neck::Scoop), 2.6, kGold);
    rosette(c, {0, -136}, 12, colors.accent);
}

// What the model wears. gowns() lists the plain ballGown() beside it as the version to show by
// itself, without gloves or necklace.
void ballGownWithGloves(Canvas& c, const Colorway& colors) {
    ballGown(c, colors);
    mitts(c, kLinen);
    necklace(c, colors.accent);
}

/// A sleeve that hangs in a deep bag from the forearm.
void wideSleeve(Canvas& c, const Arm& arm, const Colorway& colors) {
    const Path cuff = cuffLine(arm, 13, 0.88);
    const Vec first = cuff.steps().front().to;
    // y grows downwards, so this picks the upper end of the cuff. The two arms point different
    // ways, so the cuff's first point cannot be relied on to be that end.
    const Vec top = first.y < cuff.current().y ? first : cuff.current();
    // Turns every sideways offset below outwards, so one set of numbers serves both arms: 1 for
    // the raised arm, whose wrist is at x = 152, and -1 for the lowered one at -138.
    const double out = arm.wrist.x > 0 ? 1 : -1;
    const Vec bottom = top + Vec{-8 * out, 150};
    const Path opening = Path().moveTo(top).curveTo(top + Vec{12 * out, 40}, bottom + Vec{16 * out, -50}, bottom);
    // Follows the opening down and returns by way of the elbow. `opening` itself stays an open
    // curve, because the band and stitches run along that edge alone.
    const Path bag =
        Path(opening)
            .curveTo(bottom + Vec{-40 * out, -4}, arm.elbow + Vec{-20 * out, 70}, arm.elbow + Vec{-14 * out, -4})
            .close();
    // A copy that ends 80% of the way along the forearm, so that the wrist shows. For kRaisedArm
    // the new end is (139.2, -102).
    Arm covered = arm;
    covered.wrist = lerp(arm.elbow, arm.wrist, 0.8);
    const Fabric silk{colors.trim, Print::Blossoms, colors.main, 30, colors.main.lighter(0.4)};
    // With `out` at -1 the bag is a mirror image and runs the other way round. Reversing it lets
    // it join the arm's shape without the overlap cancelling.
    cloth(c, covered.shape(9) + (out > 0 ? bag : bag.reversed()), silk);
    for (const double along : {0.2, 0.55})
        creases(c,
                {Path()
                     .moveTo(lerp(arm.elbow, top, along) + Vec{0, 14})
                     .quadTo(lerp(arm.elbow, bottom, 0.7), bottom + Vec{-8 * out, -14})},
                colors.main.lighter(0.4));
    band(c, opening, 8, colors.main);
    stitches(c, opening, kLemon);
}

void blossomRobe(Canvas& c, const Colorway& colors) {
    // Both skirts start at y = -76, well above the natural waist. The sash at -82 is 34 wide and
    // covers their upper edges.
    const Skirt cut{.hem = 384, .width = 138, .bell = 0.1, .folds = 9, .ripple = 7, .dip = 4, .top = -76, .waist = 46};
    skirt(c, cut, {.color = colors.trim, .lower = colors.main});
    band(c, cut.round(0.985), 7, colors.accent);
    const Skirt over{.hem = 280, .width = 124, .bell = 0.2, .folds = 7, .dip = -60, .top = -76, .waist = 47};
    skirt(c, over, {colors.main, Print::Blossoms, colors.trim, 36, colors.main.lighter(0.25)});
    band(c, over.round(1), 4, kGold);
    for (const Arm& arm : kArms)
        wideSleeve(c, arm, colors);
    // The box ends at y = -76, where the skirts begin, so the lower part of the bodice does not
    // cover them.
    c.clip(rect({-60, -190, 120, 114}), [&] {
        bodice(c, Neck::Round, {colors.trim, Print::Blossoms, colors.main, 30});
    });
    band(c, "M-22 -175 Q-14 -150 8 -134", 9, colors.main);
    // Drawn second, so that this side of the collar crosses over the other. It alone gets
    // stitches.
    band(c, "M22 -175 Q10 -132 -34 -100", 9, colors.main);
    stitches(c, "M22 -175 Q10 -132 -34 -100", kLemon);
    sash(c, colors.accent, 34, -82);
    band(c, "M-47 -82 Q0 -74 47 -82", 3, kGold);
    c.bothSides(0, [&] { streamer(c, "M-3 -76 C-30 0 0 80 -26 170", 11, colors.accent); });
    band(c, "M0 -76 V34", 1.6, kGold);
    // Starts at y = 32, just above the end of the cord at 34, so that no gap shows between them.
    cloth(c, "M-3 32 H3 L7 70 H-7 z", {kCherry});
    gem(c, circle({0, 22}, 9), kMint);
    // Hides the upper ends of the cord and streamers, which all start at y = -76. The flower then
    // sits on the same centre as its knot.
    satinBow(c, {0, -78}, 26, colors.accent);
    flower(c, {0, -78}, 11, kLinen);
}

void starlightGown(Canvas& c, const Colorway& colors) {
    const Color sheer = colors.main.mix(colors.trim, 0.45).lighter(0.25);
    // The cape is painted at full strength in a layer of its own, which is then laid down at 0.72
    // as a whole. Erasing must happen inside that layer and before the gown is drawn: it takes out
    // just the cape where limbs should appear in front of it. The holes use the shapes that
    // drawFigure() draws, so they fit the body.
    c.layer({.opacity = 0.72}, [&] {
        skirt(c, {.hem = 376, .width = 204, .bell = 0.25, .folds = 12, .dip = 0, .top = -160, .waist = 58},
              {sheer, Print::Sequins, kWhite, 22, colors.trim.lighter(0.4)});
        c.erase(legShape().paired());
        for (const Arm& arm : kArms)
            c.erase(arm.shape() + arm.hand());
    });
    const Skirt cut{.hem = 376, .width = 150, .bell = 0.2, .folds = 7, .dip = 10};
    skirt(c, cut, {colors.main, Print::Stars, colors.accent.lighter(0.4), 36, colors.trim});
    beads(c, cut.round(1), 3.2, colors.accent);
    for (const double across : {-0.75, -0.38, 0.0, 0.38, 0.75}) {
        // The middle line is the longest at 0.4; those at 0.38 reach about 0.3 and those at 0.75
        // about 0.2. A star finishes each line at the same fraction.
        const double length = 0.4 - std::abs(across) * 0.26;
        c.dashed(cut.along(across, 0, length), colors.accent, 2.6, 0, 4.5);
        star(c, cut.at(across, length), 11, colors.accent);
    }
    longSleeves(c, {sheer, Print::Sequins, kWhite, 13}, 3);
    for (const Arm& arm : kArms)
        frill(c, cuffLine(arm, 9, 0.88), 14, colors.trim.lighter(0.4));
    bodice(c, Neck::High, {sheer, Print::Sequins, kWhite, 11});
    const Path corset = Path("M0 -130 C14 -150 40 -146 51 -124 C50 -94 40 -72 41 -48 Q18 -44 0 -26").symmetric();
    cloth(c, corset, {colors.main, Print::Sequins, colors.accent, 15});
    c.stroke(corset, colors.accent, 2.2);
    beads(c, "M-18 -185 Q0 -176 18 -185", 2.6, colors.accent);
    // A large arc of radius 42 and a smaller one of 33 back to the start leave a crescent. It is
    // scaled about the origin first and moved afterwards; the other way round the move would
    // shrink too.
    c.glossy(Path("M6 -42 A42 42 0 1 0 40 16 A33 33 0 0 1 6 -42 z").scaled(0.46).moved(0, -92), colors.accent,
             {.outline = 1});
    c.bothSides(0, [&] { star(c, {-54, -162}, 13, colors.accent); });
    glitter(c, {-130, 150, 260, 220}, 10, 12, 8);
}

void fiestaGown(Canvas& c, const Colorway& colors) {
    const std::array tints{colors.main, colors.accent, colors.main, colors.trim, colors.main};
    for (size_t tier = 0; tier < tints.size(); ++tier) {
        // The braces below accept neither a size_t for a double nor one for an int, hence this
        // conversion and the cast for `folds`.
        const auto rise = static_cast<double>(tier);
        const bool uppermost = tier + 1 == tints.size();
        // Hems rise by 68, from 356 to 84. Each tier starts 58 above the hem of the next one up,
        // as with 230 against 288, so its gathered top stays hidden. The last has nothing to cover
        // it and ends at the waist instead: -50 and 39, where the rule would give -42 and 36.
        const Skirt cut{.hem = 356 - 68 * rise,
                        .width = 190 - 24 * rise,
                        .bell = 0.35,
                        .folds = 15 - 2 * static_cast<int>(tier),
                        .ripple = 15,
                        .dip = 10,
                        .slant = -14,
                        .top = uppermost ? -50 : 230 - 68 * rise,
                        .waist = uppermost ? 39 : 116 - 20 * rise};
        skirt(c, cut, {tints.at(tier), tier % 2 == 0 ? Print::Dots : Print::Plain, colors.trim, 24});
        // Odd tiers take lace in the main colour, because tier 3 is itself made of the trim colour
        // and trim lace would not show on it.
        lace(c, cut.round(1), 3.6, tier % 2 == 0 ? colors.trim : colors.main);
    }
    bodice(c, Neck::Scoop, {colors.main, Print::Dots, colors.trim, 15});
    frill(c, "M-68 -150 C-40 -124 40 -124 68 -150", 30, colors.accent);
    frill(c, "M-60 -166 Q-42 -174 -31 -168 C-26 -138 26 -138 31 -168 Q42 -174 60 -166", 25, colors.trim);
    band(c, neckline(Neck::Scoop), 3, colors.main);
    beads(c, "M-19 -179 Q0 -150 19 -179", 3.2, colors.accent);
    // Both streamers start at y = -46 beneath the sash, and the rosette at (28, -48) sits over
    // them like a knot.
    streamer(c, "M30 -46 C56 -10 40 40 66 84", 14, colors.accent);
    streamer(c, "M28 -46 C30 0 20 40 34 70", 13, colors.accent);
    sash(c, colors.accent, 18);
    rosette(c, {28, -48}, 17, colors.main.lighter(0.2));
}

} // namespace

Rail gowns() {
    Rail rail{{Theme::Butterfly, butterflyGown},
              {Theme::Mermaid, mermaidGown},
              {Theme::RoseBall, ballGownWithGloves, ballGown},
              {Theme::Blossom, blossomRobe},
              {Theme::Starlight, starlightGown},
              {Theme::Fiesta, fiestaGown}};
    // At its true length a gown would be a sliver in a square icon.
    for (WardrobePiece& gown : rail) {
        // `tall` holds the earlier drawing function by value. The member is being replaced in this
        // very statement, so a lambda that looked it up in `gown` would end up calling itself.
        gown.shown = [tall = gown.shown](Canvas& c, const Colorway& colors) {
            // Only heights shrink, measured from the origin: a hem at 356 comes to about 271,
            // while widths stay as they are.
            c.stretched({}, 1, 0.76, [&] { tall(c, colors); });
        };
    }
    return rail;
}

} // namespace art
