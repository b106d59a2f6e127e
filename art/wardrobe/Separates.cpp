// Garments in two parts: a top with a skirt or with shorts.
#include "art/wardrobe/Tailoring.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// Dressed from the inside out: skirt, shirt and sleeves, then the jacket fronts over them, and the
// bow last at the collar.
void schoolUniform(Canvas& c, const Colorway& colors) {
    pleatedSkirt(c, {.hem = 140, .width = 96, .bell = 0.3, .folds = 9, .ripple = 3, .dip = 12},
                 {colors.accent, Print::Tartan, colors.main, 26});
    bodice(c, Neck::High, {colors.trim});
    buttons(c, "M0 -134 V-104", 3, 2.2, kGold);
    longSleeves(c, {colors.main});
    // The cuffs are placed by each arm's own line and not mirrored, so they stay right whatever
    // the pose of either arm.
    for (const Arm& arm : kArms) {
        band(c, cuffLine(arm, 7, 0.95), 7, colors.trim);
        band(c, cuffLine(arm, 9, 0.8), 2, kGold);
    }
    c.bothSides(0, [&] {
        // The edge at x = 1 crosses the axis, so the two mirrored fronts overlap by 2 between y =
        // -84 and y = -24 and leave no gap. Above and below that the edge curves away and shows
        // the shirt and skirt.
        const Path front = "M-22 -177 L-50 -168 C-52 -150 -53 -134 -52 -116 C-50 -92 -42 -72 -42 -50 C-46 -30 -60 -10 "
                           "-66 14 Q-40 28 -16 24 Q-2 10 1 -24 V-84 Q-18 -120 -22 -177 z";
        cloth(c, front, {colors.main});
        c.stroke("M-64 11 Q-40 25 -18 21 Q-5 8 -2 -24", colors.trim, 1.8);
        creases(c, {"M-30 -24 Q-26 -50 -34 -84"}, colors.main);
        cloth(c, "M-51 -12 L-24 -7 L-25 3 L-55 -2 z", {colors.main.lighter(0.12)});
        const Path lapel = "M-21 -178 L-36 -170 L-39 -150 L-30 -146 L-37 -138 Q-22 -104 0 -82 Q-17 -124 -21 -178 z";
        cloth(c, lapel, {colors.main.lighter(0.14)});
        c.stroke(lapel, colors.trim, 1.4);
        buttons(c, "M-10 -68 V-32", 3, 3.8, kGold);
        cloth(c, "M0 -172 L-18 -187 L-24 -174 L-14 -154 z", {colors.trim});
    });
    satinBow(c, {0, -163}, 21, colors.accent);
    gem(c, Path("M0 -7 H7 V1 Q6 7 0 10").symmetric().moved(36, -104), colors.accent);
}

void dungarees(Canvas& c, const Colorway& colors) {
    const Fabric striped{colors.trim, Print::Stripes, colors.accent, 15};
    bodice(c, Neck::Round, striped);
    shortSleeves(c, striped, colors.accent);
    band(c, neckline(Neck::Round), 4, colors.accent);
    // The half outline returns to the axis at y = 88, which is where the legs part. Lower down
    // each inner edge is at x = 5, a gap of 10 between them.
    cloth(c, Path("M0 -56 H42 C46 -24 64 10 68 60 L73 150 Q40 162 5 154 L0 88").symmetric(), {colors.main});
    c.bothSides(0, [&] {
        creases(c, {"M-3 88 Q-16 80 -30 64", "M-8 140 Q-12 120 -24 104", "M-66 140 Q-58 120 -58 96"}, colors.main);
        cloth(c, "M-75 138 Q-40 150 -3 142 L-3 160 Q-40 169 -76 156 z",
              {colors.trim, Print::Tartan, colors.accent, 10});
        c.stroke("M-22 -40 Q-24 -8 -55 -2", seamOf(colors.main), 1.3);
        stitches(c, "M-18 -40 Q-20 -3 -56 3", colors.trim);
        stitches(c, "M-57 6 Q-65 50 -68 134", colors.trim);
        // The straps end near y = -120, and the bib, drawn later, begins at y = -128 and covers
        // those ends.
        cloth(c, "M-41 -172 L-29 -175 L-18 -122 L-30 -120 z", {colors.main});
    });
    c.stroke("M0 -40 V88", seamOf(colors.main), 1.2);
    cloth(c, Path("M0 -128 H32 Q32 -76 42 -58 H0").symmetric(), {colors.main});
    stitches(c, "M-37 -61 Q-28 -80 -28 -124 H28 Q28 -80 37 -61", colors.trim);
    sash(c, colors.main, 14);
    // A rainbow with radii 20, 16.2, 12.4 and 8.6. The lines are 4 wide and 3.8 apart, so they
    // overlap slightly and no cloth shows between them.
    for (int stripe = 0; stripe < 4; ++stripe)
        c.stroke(arc({0, -80}, 20 - 3.8 * stripe, 180, 360),
                 std::array{kCherry, kLemon, kLeaf, kViolet}.at(static_cast<size_t>(stripe)), 4);
    c.bothSides(0, [&] {
        // Mirrored, these two tufts cover both feet of the rainbow.
        fur(c, "M-20 -78 H-10", 10, kLinen);
        pearl(c, {-24, -121}, 5, kGold);
        pearl(c, {-33, -50}, 4, kGold);
    });
    heart(c, {40, 96}, 15, colors.accent);
    flower(c, {-40, 52}, 13, kLinen, 7);
    star(c, {-32, 108}, 9, kLemon);
}

void stageOutfit(Canvas& c, const Colorway& colors) {
    const std::array tints{colors.trim, colors.accent, colors.main};
    // The lowest tier comes first so that each later one falls over its top. The hems are at y =
    // 140, 88 and 36 and the tops at 30, -10 and -50, so a tier always starts well above the hem
    // that hides it. Changing the steps of 52 or 40 must keep that overlap.
    for (size_t tier = 0; tier < tints.size(); ++tier) {
        const auto rise = static_cast<double>(tier);
        const Skirt cut{.hem = 140 - 52 * rise,
                        .width = 128 - 19 * rise,
                        .bell = 0.4,
                        .folds = 9,
                        .ripple = 11,
                        .dip = 12,
                        .slant = 20,
                        .top = 30 - 40 * rise,
                        .waist = 65 - 13 * rise};
        // The middle tier gets dots and the outer two get stars, with the spacing chosen to suit.
        skirt(c, cut, {tints.at(tier), tier == 1 ? Print::Dots : Print::Stars, kWhite, tier == 1 ? 14.0 : 26.0});
        band(c, cut.round(1), 3, kLemon);
    }
    bodice(c, Neck::Round, {colors.accent, Print::Sequins, kWhite, 9});
    star(c, {0, -108}, 19);
    puffSleeves(c, {colors.main}, colors.trim, 1.08);
    c.bothSides(0, [&] {
        cloth(c, "M-22 -177 L-48 -169 C-50 -150 -54 -130 -52 -108 L-48 -84 Q-26 -84 -22 -104 Q-26 -140 -22 -177 z",
              {colors.main});
        cloth(c, "M-19 -186 L-42 -180 L-36 -164 L-44 -152 L-23 -122 Q-24 -156 -19 -186 z", {colors.trim});
        beads(c, "M-47 -88 Q-28 -88 -26 -108", 2.2, kGold);
    });
    sash(c, kSilver, 12);
    beads(c, "M4 -44 Q30 4 56 -26", 2.4, kGold);
    gem(c, starShape({0, -47}, 13), colors.accent);
}

// The bangles are placed along the model's arms, so they belong only to the worn drawing. The icon
// uses stageOutfit alone, where they would float beside the clothes.
void stageOutfitWithBangles(Canvas& c, const Colorway& colors) {
    stageOutfit(c, colors);
    for (const Arm& arm : kArms) {
        band(c, cuffLine(arm, 9, 0.92), 3.6, colors.trim);
        band(c, cuffLine(arm, 9, 0.855), 3.6, colors.accent);
        band(c, cuffLine(arm, 9.5, 0.79), 3.6, colors.main);
    }
}

} // namespace

Rail separates() {
    return {{Theme::School, schoolUniform},
            {Theme::Playtime, dungarees},
            {Theme::PopStar, stageOutfitWithBangles, stageOutfit}};
}

} // namespace art
