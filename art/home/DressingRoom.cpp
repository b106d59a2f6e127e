// The room in which the model is dressed: she stands on a podium, in front of a curtained arch.
#include "art/home/Scenery.h"
#include "art/salon/Room.h"

namespace art {
namespace {

// The axis on which the room is laid out: the floor's perspective, the mirrored curtains and the
// podium follow it. Dividing by 2.0 keeps a half if the width is odd. The arch does not follow:
// its outlines have x 240 and 720 written in, whose middle is 480, so they line up only with a
// room 960 wide.
constexpr double kMiddle = kRoomWidth / 2.0;
// The wall's panelling ends and the floor begins here. The arch's outline has the same 1040
// written into its path, so the two must change together.
constexpr double kFloorLine = 1040;
/// Her shoes come to rest here, on short and on tall screens.
constexpr Vec kPodium{kMiddle, 1162};

void drawWall(Canvas& c) {
    c.paint(vertical({kLilac.lighter(0.25), kLavender, kBlush}));
    c.pattern(rect(c.box()), {72, 48}, [&] {
        c.fill(flowerShape({}, 11), kWhite.alpha(0.4));
        c.fill(circle({36, 0}, 2.5), kWhite.alpha(0.55));
    });
    c.fill(rect({0, 860, kRoomWidth, kFloorLine - 860}), vertical({kWhite, kPearl}));
    // Panels 92 wide at steps of 120 leave gaps of 28, and starting at 14, half a gap, gives equal
    // margins if the width is a multiple of 120. At 960 the last panel runs from 854 to 946, with
    // 14 left over.
    for (int x = 14; x < kRoomWidth; x += 120)
        c.outlined(rect({x, 896, 92, 100}, 12), vertical({kLavender, kPearl}), kLilac.alpha(0.6), 2);
    // The rails overrun the picture by 10 on each side, which keeps their ends out of sight. The
    // lower one ends exactly on the floor line. 852.0 must be a double, or the list would mix
    // types and not compile.
    for (const double y : {852.0, kFloorLine - 18})
        c.glossy(rect({-10, y, kRoomWidth + 20, 18}), kGold.lighter(0.35), {.outline = 1, .shadow = 2});
}

void drawFloor(Canvas& c) {
    const Path floor = rect({0, kFloorLine, kRoomWidth, kRoomHeight - kFloorLine});
    // Gives a tile corner in perspective. Each row is 1.17 times nearer than the last, which
    // widens the columns and the row spacing alike: row 0 lies on the floor line, row 1 about 37
    // below it, row 8 about 552 below it. The column lines would meet 220 above the floor line.
    const auto corner = [](int column, int row) {
        const double nearness = std::pow(1.17, row);
        return Vec{kMiddle + column * 84 * nearness, kFloorLine + (nearness - 1) * 220};
    };
    c.fill(floor, kCream);
    for (int row = 0; row < 8; ++row) {
        // Odd rows start one column further left, at -7 instead of -6, so the step of 2 yields a
        // chequerboard. The skipped tiles show the cream beneath.
        for (int column = -6 - row % 2; column < 7; column += 2)
            c.fill(polygon({corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                            corner(column, row + 1)}),
                   kPink.lighter(0.35));
    }
    c.fill(floor, vertical({kViolet.alpha(0.25), kClear, kRose.alpha(0.15)}));
}

void drawArch(Canvas& c) {
    const Path arch = "M240 1040 V440 A240 240 0 0 1 720 440 V1040 z";
    c.shadow(arch, 10);
    c.fill(arch, vertical({kSky.lighter(0.35), kIce, kCream}));
    c.clip(arch, [&] {
        c.layer({.opacity = 0.75, .blur = 2}, [&] {
            c.layer({.opacity = 0.6}, [&] { scenery::rainbow(c, {kMiddle, 900}, 340, 17); });
            scenery::cloud(c, {190, 440, 200, 84}, kLavender, 1);
            scenery::cloud(c, {570, 520, 200, 84}, kLavender, 2);
            scenery::hill(c, "M230 900 Q380 840 520 910 Q640 860 730 880 V1050 H230 z", kMint.lighter(0.2));
            scenery::tree(c, {300, 940}, 1.3, kPink);
            scenery::tree(c, {664, 950}, 1.1, kLilac);
        });
        c.soft(ellipse({kMiddle, 700}, 130, 340), kWhite.alpha(0.55), 40);
    });
    // The same curve as the arch, but left open and ended 8 short of the floor, so the rod runs
    // up, over and down without a bar across the threshold. It is drawn after the clipped view and
    // hides its cut edge.
    const Path frame = "M240 1032 V440 A240 240 0 0 1 720 440 V1032";
    c.rod(frame, kGold.lighter(0.2), 24);
    for (const Vec bead : frame.points(41))
        pearl(c, bead, 8);
}

void drawCurtain(Canvas& c) {
    const Path cloth = "M-10 0 H330 C320 300 250 560 150 690 C190 800 206 930 200 1060 Q100 1084 -10 1064 z";
    c.glossy(cloth, kPink, {.outline = 2, .shadow = 10, .shine = 0});
    c.clip(cloth, [&] {
        // Six folds, 56 apart at the top, 25 at the tie and 35 at the hem, follow the cloth as it
        // gathers and flares. They run on to y 1080, below the hem, and the clip trims them.
        for (int i = 0; i < 6; ++i) {
            const Path fold = Path()
                                  .moveTo({20 + i * 56, 0})
                                  .curveTo({20 + i * 54, 300}, {20 + i * 40, 560}, {10 + i * 25, 690})
                                  .curveTo({10 + i * 32, 800}, {6 + i * 36, 930}, {6 + i * 35, 1080});
            c.soft(taper(fold, 26, 9, 20), kRose.darker(0.05).alpha(0.7), 5);
            c.soft(taper(fold.moved(17, 0), 14, 4, 10), kWhite.alpha(0.5), 4);
        }
    });
    // A plain cord, for the tabs hang in front of it.
    for (const Vec bead : Path("M-4 716 Q80 716 150 686").points(12))
        pearl(c, bead, 8, kLemon);
}

void drawValance(Canvas& c) {
    // Each swag reaches 106 to either side of its middle but the step is 192, so neighbours
    // overlap by 20. With a width of 960, `<=` adds a sixth swag at x 960, of which just the left
    // 10 show, so the right edge ends in an overlap like the inner joints.
    for (int x = 0; x <= kRoomWidth; x += 192) {
        const Path swag = Path("M-106 -10 H106 V130 C70 216 -70 216 -106 130 z").moved(x + 96, 0);
        c.glossy(swag, kRose.lighter(0.12), {.outline = 2, .shadow = 6, .shine = 0});
        for (const double sag : {60, 100, 140})
            c.soft(taper(Path().moveTo({x, sag - 30}).quadTo({x + 96, sag + 80}, {x + 192, sag - 30}), 2, 10, 2),
                   kBerry.alpha(0.35), 3);
        for (const Vec bead : Path("M-96 146 C-56 210 56 210 96 146").moved(x + 96, 0).points(14))
            pearl(c, bead, 6, kLemon);
    }
}

void drawPodium(Canvas& c) {
    c.soft(ellipse(kPodium + Vec{0, 54}, 262, 70), kPlum.alpha(0.35), 12);
    // The drum's side is a rectangle 42 high whose flat bottom lies on the middle of the lower
    // ellipse, so the ellipse's front half bulges out below it. The top is painted later and
    // covers the rectangle's upper edge.
    const Path side = ellipse(kPodium + Vec{0, 42}, 240, 68) + rect({kMiddle - 240, kPodium.y, 480, 42});
    c.outlined(side, cylinder(kLilac), kViolet, 2);
    for (const Vec bead : Path().arcAround(kPodium + Vec{0, 23}, {236, 68}, 12, 168).points(17))
        pearl(c, bead, 8, kLemon);
    c.outlined(ellipse(kPodium, 238, 66), outward({kWhite, kWhite, kBlush}), kGold, 5);
    c.dashed(ellipse(kPodium, 212, 54), kPink, 3, 10, 10);
}

// Painted from back to front: the arch hides wall and floor, the valance hides the curtains' upper
// ends, and the podium comes in front of the room. drawCurtain draws just the left curtain; the
// right one is its mirror image about kMiddle.
void drawDressingRoom(Canvas& c) {
    drawWall(c);
    drawFloor(c);
    drawArch(c);
    c.bothSides(kMiddle, [&] { drawCurtain(c); });
    drawValance(c);
    drawPodium(c);
    glitter(c, {200, 260, 560, 760}, 24, 15, 6);
}

void addDressingRoom(Studio& studio) {
    studio.picture("home/sybg_bg_1.jpg", kRoomWidth, kRoomHeight, drawDressingRoom);
}

const Assets kAssets(addDressingRoom);

} // namespace
} // namespace art
