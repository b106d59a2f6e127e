// Each design is drawn about the model's parting. Her hair is from 140 to 180 wide at y = 60, her brows are at
// y = 100, and the top bar leaves room up to y = -104.
#include "art/adornments/Trinkets.h"
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// Shared by the designs that sit on a plain band. The ends are at y = 72 and the middle of the
// arch is at y = 18, so ornaments meant to touch the band have to stay near that curve.
constexpr const char* kHeadband = "M-68 72 C-66 0 66 0 68 72";

void bigBow(Canvas& c, const Colorway& colors) {
    frill(c, Path(kHeadband).reversed(), 14, colors.trim);
    band(c, kHeadband, 7, colors.main);
    // The bow and the gem share the point (26, 8), so the heart lands on the middle of the bow.
    // Move both together.
    c.at({26, 8}, 0.56, 16, [&] { ribbonBow(c, colors.main, true); });
    gem(c, heartShape({26, 8}, 10), colors.accent);
}

void butterflyWreath(Canvas& c, const Colorway& colors) {
    c.bothSides(0, [&] {
        c.rod("M-18 24 C-18 -20 -30 -52 -48 -48 C-60 -42 -52 -28 -44 -34", kGold, 2.6, 0.8);
        pearl(c, {-44, -34}, 6, colors.accent);
    });
    const std::vector<Vec> places = Path("M-70 66 C-52 8 52 8 70 66").points(11);
    // The leaves have a loop of their own so that no leaf covers a neighbouring flower. A tip
    // leans outwards by 0.28 of its x: at x = -70 it is 19.6 further left, and in the middle it
    // points straight up.
    for (const Vec place : places)
        leaf(c, place, place + Vec{place.x * 0.28, -17});
    // With eleven places the even ones include both ends, so the wreath starts and finishes with a
    // large flower and stays the same on both sides.
    for (size_t i = 0; i < places.size(); ++i)
        flower(c, places[i], i % 2 == 0 ? 13 : 10, i % 2 == 0 ? colors.main : kLinen);
    flutterer(c, {56, 24}, 29, 30, colors.trim, colors.accent);
    flutterer(c, {-68, 36}, 17, -40, colors.accent, colors.trim);
}

// Built from the bottom up, each layer covering the edge of the one below. The three cream tiers
// are 92, 70 and 42 wide, and each reaches 7 down over the tier beneath it: the second ends at y =
// -47, the first starts at y = -54.
void cupcakeHat(Canvas& c, const Colorway& colors) {
    band(c, kHeadband, 6, colors.accent);
    c.at({20, 22}, 1, 12, [&] {
        frill(c, "M-38 -8 Q0 8 38 -8", 15, kLinen);
        cloth(c, "M-40 -38 H40 L31 -2 Q0 8 -31 -2 z", {colors.main});
        // The pleats follow the slanting sides of the paper case. The outermost runs from x = 25.5
        // at the foot to x = 33 at the top.
        for (int pleat = -3; pleat <= 3; ++pleat)
            creases(c, {line({pleat * 8.5, 1}, {pleat * 11, -36})}, colors.main);
        const Gloss cream{.outline = 1.1, .shadow = 2, .shine = 0.4};
        c.glossy(capsule({-46, -54, 92, 24}), colors.trim, cream);
        c.glossy(capsule({-35, -70, 70, 23}), colors.accent.lighter(0.3), cream);
        c.glossy(capsule({-21, -83, 42, 20}), colors.trim, cream);
        // The cast keeps the sum signed. With a plain size_t, -35 + 14 * i would wrap to a huge
        // number while i is below 3.
        for (size_t i = 0; i < kRainbow.size(); ++i)
            pearl(c, {-35 + 14 * static_cast<int>(i), i % 2 == 0 ? -42 : -38}, 2.8, kRainbow.at(i));
        c.at({0, -92}, 0.3, [&] { strawberry(c); });
    });
}

void sailorCap(Canvas& c, const Colorway& colors) {
    c.at({0, 34}, 1, -8, [&] {
        // The ribbons go first so that the cap covers the point (58, 4) where both begin.
        streamer(c, "M58 4 C92 10 80 50 102 76", 11, colors.main);
        streamer(c, "M58 4 C100 -4 96 30 118 42", 11, colors.main);
        // Only the right half is written, from the axis at x = 0 and back to it, and symmetric()
        // supplies the left. Keep both ends on the axis when reshaping it, or the halves will not
        // meet.
        cloth(c, Path("M0 -56 C50 -56 88 -44 88 -26 Q86 -10 62 -2 H0").symmetric(), {colors.trim});
        creases(c, {"M-80 -24 Q-40 -38 20 -36", "M60 -8 Q68 -14 72 -24"}, colors.trim);
        cloth(c, Path("M0 -22 Q40 -22 65 -8 L66 12 Q40 -2 0 -2").symmetric(), {colors.main});
        c.stroke("M-64 2 Q0 -22 64 2", colors.trim, 2);
        pompom(c, {0, -58}, 12, colors.accent);
        star(c, {0, -13}, 12);
    });
}

void bobbleHat(Canvas& c, const Colorway& colors) {
    c.bothSides(0, [&] {
        band(c, "M-76 70 Q-84 110 -80 138", 2.6, colors.accent);
        pompom(c, {-80, 144}, 12, colors.trim);
    });
    const Path crown = Path("M0 -30 C50 -30 82 10 82 62 Q40 44 0 44").symmetric();
    cloth(c, crown, {colors.main, Print::Snow, colors.trim, 28});
    creases(c, {"M-6 -28 Q-26 -20 -38 0", "M6 -28 Q26 -20 38 0", "M0 -28 V-6"}, colors.main);
    // The fur covers the crown's lower edge. Its middle is at y = 48, close to the crown's own 44,
    // so a change to either curve needs the other to follow.
    fur(c, "M-76 66 Q0 30 76 66", 27, colors.trim);
    pompom(c, {0, -44}, 23, colors.trim);
    bow(c, {48, 50}, 16, colors.accent);
}

// Goes from back to front: the cloth lining, the hoops and upright, the pointed rim over their
// lower ends, and last the fur over the foot of the rim.
void royalCrown(Canvas& c, const Colorway& colors) {
    cloth(c, Path("M0 -44 C30 -62 68 -44 52 16 H0").symmetric(), {colors.accent});
    c.bothSides(0, [&] {
        c.rod("M-50 8 C-76 -48 -26 -66 0 -46", colors.main, 6, 1);
        beads(c, "M-58 -12 C-72 -56 -26 -68 -4 -53", 3);
    });
    c.rod("M0 0 V-52", colors.main, 8, 1);
    // Half the rim has tips at x = 0, 35 and 62, which mirror into five, lower towards the sides.
    // The pearls further down are placed 2 above the outer tips, at y = -24 and -16, so they must
    // move with them.
    const Path points =
        Path("M0 -30 Q8 -6 19 -4 Q30 -6 35 -22 Q40 -2 48 0 Q56 -2 62 -14 L54 26 Q30 20 0 20").symmetric();
    c.glossy(points, colors.main, {.outline = 1.2, .shadow = 2, .depth = 3, .body = metal(colors.main)});
    gem(c, ellipse({0, 0}, 7, 10), colors.accent);
    c.bothSides(0, [&] {
        gem(c, circle({-34, 6}, 5), kMint);
        buttons(c, "M-35 -24 L-62 -16", 2, 4.4, kPearl);
    });
    fur(c, "M-52 31 Q0 19 52 31", 17, colors.trim);
    // These spots run along the middle of the fur: both curves pass through y = 25 at x = 0.
    for (const Vec spot : Path("M-44 30 Q0 20 44 30").points(5))
        c.fill(dropShape(spot, 1.8), kPlum);
    gem(c, heartShape({0, -62}, 11), colors.accent);
}

void pointedHat(Canvas& c, const Colorway& colors) {
    // One turn of -6 degrees holds the whole hat, so brim, cone and trimmings tilt as one. The
    // cone comes after the brim, and the accent band then covers the line where they meet.
    c.at({0, 40}, 1, -6, [&] {
        cloth(c, "M-124 14 C-100 -30 100 -34 126 8 C110 30 70 16 0 18 C-60 18 -104 38 -124 14 z",
              {colors.main.darker(0.08)});
        stitches(c, "M-116 15 C-100 31 -60 13 0 13 C70 11 106 24 118 8", colors.trim);
        cloth(c,
              "M-60 -4 C-44 -50 -30 -110 10 -130 C40 -142 74 -116 84 -88 C62 -104 44 -104 36 -94 C36 -60 54 -34 62 "
              "-6 "
              "Q0 10 -60 -4 z",
              {colors.main, Print::Stars, colors.trim, 28});
        creases(c, {"M36 -94 Q24 -100 14 -96", "M42 -56 Q24 -52 10 -58"}, colors.main);
        cloth(c, "M-54 -24 Q0 -12 55 -26 L62 -6 Q0 10 -61 -4 z", {colors.accent});
        satinBow(c, {-30, -10}, 27, colors.accent, -8);
        star(c, {86, -76}, 13, colors.trim);
    });
}

void bunnyHat(Canvas& c, const Colorway& colors) {
    // The lining uses the ear's own spine with smaller widths, 22 against 42, so an edge of the
    // main colour is left all round.
    const auto ear = [&](const Path& spine) {
        cloth(c, taper(spine, 20, 42, 14), {colors.main});
        c.soft(taper(spine, 4, 22, 3), colors.trim, 1.5);
    };
    // The ears are drawn before the cap, whose top at y = -16 hides their roots at y = 4.
    ear("M-32 4 Q-56 -40 -48 -92");
    ear("M32 4 C44 -76 84 -84 104 -38");
    cloth(c, Path("M0 -16 C54 -16 84 20 84 84 Q82 102 70 96 C62 66 40 56 0 56").symmetric(), {colors.main});
    fur(c, "M-76 92 C-64 44 64 44 76 92", 14, colors.trim);
    c.fill(ellipse({-25, 22}, 4.4, 5.6).paired(), kPlum);
    // The glints are written out one by one and not mirrored: both lie 1.5 to the left of their
    // eye's centre, as light from one side would put them.
    c.fill(circle({-26.5, 20}, 1.7) + circle({23.5, 20}, 1.7), kWhite);
    c.soft(ellipse({-42, 34}, 9, 5).paired(), kRose.alpha(0.6), 2);
    c.stroke(Path("M0 30 Q-1 39 -9 36").paired(), kPlum, 1.4);
    c.fill(heartShape({0, 28}, 4.6), kBerry);
    satinBow(c, {-42, -6}, 22, colors.accent, -28);
}

void gardenHat(Canvas& c, const Colorway& colors) {
    c.at({0, 36}, 1, 7, [&] {
        streamer(c, "M-70 0 C-120 30 -96 80 -122 124", 14, colors.accent);
        const Path brim =
            "M-136 22 C-120 -40 120 -44 138 16 C130 48 90 22 50 22 C20 22 0 18 -40 24 C-80 30 -124 56 -136 22 z";
        cloth(c, brim, {colors.main});
        // The clip holds the stitched rings inside the brim, and the crown is drawn later over
        // their middle.
        c.clip(brim, [&] {
            for (const double size : {0.6, 0.72, 0.84})
                c.dashed(brim.scaled(size, {0, -6}), foldOf(colors.main).alpha(0.6), 1.2, 4, 2.5);
        });
        lace(c, "M-135 25 C-124 56 -80 30 -40 24 C0 18 20 22 50 22 C90 22 130 48 137 19", 4, colors.trim);
        cloth(c, Path("M0 -58 C44 -58 62 -40 64 -2 Q30 6 0 6").symmetric(),
              {colors.main, Print::Argyle, colors.main.lighter(0.35), 8});
        // The ribbon shares the crown's lower curve and is 1 wider at each side, so it covers the
        // crown's edge completely there.
        cloth(c, Path("M0 -14 Q30 -14 62 -22 L65 -2 Q30 6 0 6").symmetric(), {colors.accent});
        satinBow(c, {-62, -8}, 27, colors.accent, -16);
        rosette(c, {54, -12}, 18, colors.accent.lighter(0.2));
        c.at({26, -4}, 0.32, [&] { daisy(c); });
        flower(c, {76, 2}, 11, kLemon);
    });
}

void unicornBand(Canvas& c, const Colorway& colors) {
    band(c, kHeadband, 6, colors.accent);
    c.bothSides(0, [&] {
        cloth(c, leafShape({-42, 34}, {-70, -34}, 40), {kLinen});
        c.soft(leafShape({-45, 26}, {-65, -22}, 19), colors.main, 1.2);
    });
    const Path horn = polygon({{0, -86}, {17, 18}, {-17, 18}}, 5);
    cloth(c, horn, {colors.trim});
    // Each stripe is 15 higher than the last, from an offset of 2 down to -73. All are 40 wide
    // while the horn is at most 34, so the clip trims them to its narrowing sides.
    c.clip(horn, [&] {
        for (int turn = 0; turn < 6; ++turn)
            band(c, Path("M-20 6 Q0 4 20 -12").moved(0, 2 - 15 * turn), 4, turn % 2 == 0 ? colors.main : colors.accent);
    });
    c.bothSides(0, [&] {
        flower(c, {-48, 36}, 12, colors.trim);
        rosette(c, {-25, 24}, 13, colors.accent);
    });
    // The middle rosette sits over the foot of the horn at y = 18, so it has to come after it.
    rosette(c, {0, 22}, 16, colors.main);
    sparkle(c, {6, -72}, 13);
}

void fairyTiara(Canvas& c, const Colorway& colors) {
    c.bothSides(0, [&] {
        streamer(c, "M-64 50 C-100 70 -78 110 -100 150", 8, colors.trim);
        for (const char* curl : {"M-4 26 C-40 10 -28 -22 0 -40", "M-24 28 C-54 20 -52 -12 -36 -10 C-26 -6 -30 6 -37 2",
                                 "M-44 36 C-72 32 -72 8 -60 10 Q-54 14 -59 19"})
            c.rod(curl, kGold, 3.2, 0.9);
        buttons(c, "M-40 -16 L-66 4", 2, 4.4, kPearl);
        beads(c, "M-56 46 Q-30 70 0 36", 2);
    });
    // The base wire comes after the curls to cover their feet. Its middle is at y = 27, just where
    // the first curl starts at (-4, 26).
    c.rod("M-64 50 Q0 4 64 50", kGold, 5, 1);
    gem(c, heartShape({0, -2}, 14), colors.main);
    star(c, {0, -46}, 12, colors.accent);
    c.bothSides(0, [&] {
        leaf(c, {-58, 46}, {-84, 38});
        flower(c, {-62, 48}, 13, colors.main);
        flower(c, {-40, 35}, 9, kLinen);
        gem(c, circle({-19, 28}, 3.4), colors.accent);
    });
    // Hangs below (0, 36), where the two mirrored strings of beads meet.
    gem(c, dropShape({0, 46}, 4.4), colors.accent);
}

// A hat is drawn about its own origin, so one function serves twice: moved to the parting when
// worn, and as it stands for the icon.
WardrobePiece onTheHead(Theme theme, void (*hat)(Canvas&, const Colorway&)) {
    return {theme, [=](Canvas& c, const Colorway& colors) { c.at(kModelParting, [&] { hat(c, colors); }); }, hat};
}

} // namespace

Rail hats() {
    return {onTheHead(Theme::Sweetheart, bigBow),  onTheHead(Theme::Butterfly, butterflyWreath),
            onTheHead(Theme::Cupcake, cupcakeHat), onTheHead(Theme::Sailor, sailorCap),
            onTheHead(Theme::Winter, bobbleHat),   onTheHead(Theme::Queen, royalCrown),
            onTheHead(Theme::Witch, pointedHat),   onTheHead(Theme::Bunny, bunnyHat),
            onTheHead(Theme::Garden, gardenHat),   onTheHead(Theme::Unicorn, unicornBand),
            onTheHead(Theme::Fairy, fairyTiara)};
}

} // namespace art
