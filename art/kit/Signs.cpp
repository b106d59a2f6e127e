/*
 * Turns a Sign into a picture in two steps. pictogramOf looks up the geometry, in units that don't
 * depend on the final size, and sign scales it into the box and paints it in layers: a lowered
 * dark copy, a dark edge, the light body and then the details. Colours enter only in the second
 * step, so one pictogram suits any surface. Nothing is kept between calls.
 */
#include "art/kit/Signs.h"

#include "art/core/Shapes.h"

namespace art {
namespace {

/// Drawn from -50 to 50: areas, thick lines, and details in the colour of the edge.
struct Pictogram {
    // Several cases of pictogramOf fill these fields by position, so their order matters: areas,
    // lines, line width, details.
    Path areas;
    Path lines;
    double lineWidth = 20;
    // Painted last and over the body, so they look like holes in it.
    Path details;
};

// Turns clockwise about the origin. The details stay as they are, which suffices for the chevron
// and the arrow, as neither has any; a pictogram with details would come out half turned.
Pictogram turned(Pictogram pictogram, double degrees) {
    pictogram.areas = pictogram.areas.rotated(degrees);
    pictogram.lines = pictogram.lines.rotated(degrees);
    return pictogram;
}

Path gearShape() {
    Path gear = circle({}, 32);
    // Teeth stand 45 degrees apart. Each reaches from 44 inwards to 24, well into the disc of
    // radius 32, so no gap opens at its root.
    for (int tooth = 0; tooth < 8; ++tooth)
        gear += rect({-9, -44, 18, 20}, 5).rotated(45 * tooth);
    return gear;
}

Pictogram pictogramOf(Sign which) {
    // Points right, as does the arrow below. The other directions are turned from these two, so a
    // change here shows in all of them.
    const Pictogram chevron{.lines = "M-12 -31 L19 0 L-12 31", .lineWidth = 22};
    const Pictogram arrow{.areas = polygon({{-2, -44}, {48, 0}, {-2, 44}}, 11) + rect({-42, -17, 56, 34}, 9)};
    switch (which) {
    case Sign::Close:
        return {.lines = "M-26 -26 L26 26 M26 -26 L-26 26", .lineWidth = 22};
    case Sign::Tick:
        return {.lines = "M-32 2 L-10 25 L33 -24", .lineWidth = 23};
    case Sign::Plus:
        return {.lines = "M-31 0 H31 M0 -31 V31", .lineWidth = 23};
    case Sign::Minus:
        return {.lines = "M-31 0 H31", .lineWidth = 23};
    case Sign::Left:
        return turned(chevron, 180);
    case Sign::Right:
        return chevron;
    case Sign::Up:
        return turned(chevron, -90);
    case Sign::Down:
        return turned(chevron, 90);
    case Sign::Back:
        return turned(arrow, 180);
    case Sign::Next:
        return arrow;
    case Sign::Play:
        return {.areas = polygon({{-28, -46}, {50, 0}, {-28, 46}}, 16)};
    case Sign::Pause:
        return {.lines = "M-19 -28 V28 M19 -28 V28", .lineWidth = 22};
    case Sign::Replay:
        // The arc leaves a gap of 85 degrees at the right. Its end at 315 degrees, near (21, -21),
        // lies under the arrowhead.
        return {polygon({{46, -44}, {46, 0}, {2, -6}}, 6), arc({-2, 2}, 32, 40, 315), 17};
    case Sign::Home:
        return {.areas = polygon({{0, -47}, {54, 4}, {-54, 4}}, 10) + rect({-33, -8, 66, 49}, 8),
                .details = "M-10 41 V20 a10 10 0 0 1 20 0 V41 z"};
    case Sign::Video:
        return {.areas = rect({-47, -30, 68, 60}, 14) + polygon({{10, 0}, {49, -29}, {49, 29}}, 8),
                .details = polygon({{-24, -18}, {6, 0}, {-24, 18}}, 5)};
    case Sign::Camera:
        return {.areas = rect({-46, -26, 92, 64}, 14) + rect({-20, -39, 40, 30}, 9),
                .details = ring({0, 6}, 22, 14) + circle({33, -13}, 4.5)};
    case Sign::Music:
        return {ellipse({-25, 28}, 17, 14) + ellipse({21, 20}, 17, 14) + Path("M-14 -32 L33 -42 V-20 L-14 -10 z"),
                "M-13 28 V-32 L33 -42 V20", 10};
    case Sign::Speaker:
        return {polygon({{-44, -17}, {-24, -17}, {6, -44}, {6, 44}, {-24, 17}, {-44, 17}}, 7),
                arc({4, 0}, 20, -38, 38) + arc({4, 0}, 39, -42, 42), 9};
    case Sign::Gear:
        return {.areas = gearShape(), .details = circle({}, 14)};
    case Sign::Question:
        return {circle({0, 36}, 11), "M-21 -20 C-19 -46 24 -46 22 -18 C21 -4 0 -4 0 10", 18};
    case Sign::Lock:
        return {rect({-35, -8, 70, 52}, 12), "M-20 -6 V-20 a20 20 0 0 1 40 0 V-6", 12,
                circle({0, 12}, 8) + capsule({-4, 12, 8, 20})};
    case Sign::Bin:
        // Only the left slot is given, from x = -15 to -8; paired adds its mirror image at 8 to
        // 15.
        return {polygon({{-31, -14}, {31, -14}, {25, 44}, {-25, 44}}, 8), "M-35 -28 H35 M-9 -38 H9", 12,
                capsule({-15, -2, 7, 34}).paired()};
    case Sign::Download:
        return {polygon({{-32, -14}, {32, -14}, {0, 22}}, 7) + rect({-12, -44, 24, 36}, 6), "M-37 20 V37 H37 V20", 13};
    case Sign::Share:
        return {circle({-27, 0}, 17) + circle({24, -28}, 17) + circle({24, 28}, 17), "M24 -28 L-27 0 L24 28", 10};
    case Sign::Heart:
        return {.areas = heartShape({}, 45)};
    case Sign::Star:
        return {.areas = starShape({0, 4}, 53)};
    case Sign::Gift:
        return {rect({-35, 0, 70, 43}, 7) + rect({-42, -19, 84, 22}, 6),
                Path("M0 -20 C-10 -52 -42 -36 -16 -21").paired(), 9, rect({-6, -19, 12, 62}) + rect({-35, 2, 70, 4})};
    case Sign::Hanger:
        return {.lines = "M-12 -27 a12 12 0 1 1 17 11 Q0 -13 0 -5 L41 23 Q46 33 35 33 H-35 Q-46 33 -41 23 L0 -5",
                .lineWidth = 10};
    case Sign::Scissors:
        return {taper("M-14 18 L27 -44", 11, 14, 4).paired(), circle({-23, 30}, 13).paired(), 9, circle({0, -3}, 3.5)};
    case Sign::Bulb:
        return {.areas = circle({0, -14}, 31) + rect({-15, 4, 30, 41}, 10), .details = rect({-15, 24, 30, 5})};
    // Leaves the switch for the return below it, so the function also has a result for a value
    // that matches no case.
    case Sign::Clock:
        break;
    }
    return {.areas = circle({}, 43), .details = capsule({-4.5, -29, 9, 34}) + capsule({-4.5, -4, 28, 9})};
}

} // namespace

void sign(Canvas& c, Sign which, Box box, Color surface, Color color) {
    const Pictogram pictogram = pictogramOf(which);
    const Color edge = surface.darker(0.34);
    // Paints lines and areas in one colour, with strokes widened by `grown`. Widening by 9 adds
    // 4.5 on either side, and this is what remains visible as the edge once the body is painted
    // over it at its own size.
    const auto body = [&](const Paint& paint, double grown) {
        c.stroke(pictogram.lines, paint, pictogram.lineWidth + grown);
        c.stroke(pictogram.areas, paint, grown);
        c.fill(pictogram.areas, paint);
    };
    // The pictogram is 100 units across and the edge adds 4.5 on each side, so 110 units just hold
    // it. The shorter side decides, which keeps the sign undistorted and centred in an oblong box.
    c.at(box.center(), box.shortSide() / 110, [&] {
        // This copy lies 4 units lower than the one below, so a dark rim shows underneath and
        // gives the sign its thickness.
        c.at({0.5, 3}, [&] { body(edge, 9); });
        c.at({0, -1}, [&] {
            body(edge, 9);
            body(linear({0, -20}, {0, 50}, {color.lighter(0.3), color.mix(surface, 0.2)}), 0);
            c.fill(pictogram.details, surface.darker(0.2));
        });
    });
}

} // namespace art
