/*
 * Paints a customer's head, skin and mouth from her row of features, and stacks them with the eyes
 * and brows into a whole face. drawFace fixes the order: the head brings ears, nose and eye
 * whites, the pupils go over the whites, and the eyelids then repaint skin around the opening.
 * paintSkin serves both the head and the eyelids in the same coordinates, so the two patches of
 * skin match. Shades and outlines are derived from the skin colour. Pouting is also what makes the
 * eyelids and brows look worried.
 */
#include "art/faces/Face.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

// All but the fourth share one body in the dressing room, so their skins stay close.
constexpr std::array<Features, kCustomerCount> kCustomers{{
    {.skin = rgb(0xFFE0CB),
     .iris = rgb(0x3D9BF0),
     .lips = rgb(0xF7708E),
     .brows = rgb(0x9A6240),
     .eyeShadow = kPink,
     .earrings = kPearl},
    {.skin = rgb(0xFFE7DB),
     .iris = rgb(0xA064E8),
     .lips = rgb(0xF57CAB),
     .brows = rgb(0x86596A),
     .eyeShadow = kLilac,
     .earrings = kLilac,
     .eyeHeight = 1.08,
     .eyeTilt = -4,
     .cheeks = -5,
     .mouthWidth = 0.86,
     .noseWidth = 0.85,
     .browWeight = 0.8},
    {.skin = rgb(0xFCDCB9),
     .iris = rgb(0x8F5230),
     .lips = rgb(0xF2626A),
     .brows = rgb(0x4D3430),
     .eyeShadow = kCoral,
     .earrings = kMint,
     .eyeHeight = 0.87,
     .eyeTilt = 6,
     .cheeks = 5,
     .mouthWidth = 0.9,
     .lipFullness = 1.1},
    {.skin = rgb(0xB0744E),
     .iris = rgb(0xC4802C),
     .lips = rgb(0xC94F62),
     .brows = rgb(0x3B211C),
     .eyeShadow = kRose,
     .earrings = kGold,
     .eyeHeight = 1.02,
     .eyeTilt = 2,
     .cheeks = 4,
     .mouthWidth = 1.1,
     .lipFullness = 1.45,
     .noseWidth = 1.35,
     .browWeight = 1.1},
    {.skin = rgb(0xFFDAC6),
     .iris = rgb(0x3DB868),
     .lips = rgb(0xF77C72),
     .brows = rgb(0xB05F35),
     .eyeShadow = kCoral,
     .earrings = kCherry,
     .eyeHeight = 0.98,
     .eyeTilt = -1,
     .cheeks = 9,
     .mouthWidth = 1.08,
     .lipFullness = 0.85,
     .freckles = true},
    {.skin = rgb(0xF3C9A3),
     .iris = rgb(0x24A5A8),
     .lips = rgb(0xE05A74),
     .brows = rgb(0x50302A),
     .eyeShadow = kCoral,
     .earrings = kTeal,
     .eyeHeight = 0.95,
     .eyeTilt = 4,
     .cheeks = -3,
     .mouthWidth = 1.04,
     .lipFullness = 1.25,
     .noseWidth = 1.1,
     .browWeight = 1.3,
     .dimples = true},
}};

constexpr Vec kMouthCenter{0, 386};

// Only the left half is written out, from the crown to the chin, and then mirrored. The cheeks
// move just the control points: at 9 these go to y = 392.8 and x = -77.8, which widens the jaw
// while the chin and the join at {-144, 318} stay put.
Path headShape(const Features& face) {
    return Path("M0 52 C-85 52 -145 120 -145 230 C-145 268 -147 294 -144 318")
        .curveTo({-137, 382 + face.cheeks * 1.2}, {-58 - face.cheeks * 2.2, 438}, {0, 438})
        .symmetric();
}

void drawEar(Canvas& c, const Features& face) {
    const Path ear = "M-138 292 C-150 272 -170 280 -167 306 C-165 326 -156 346 -136 346 z";
    c.outlined(ear, face.skin.mix(shadeOf(face), 0.3), lineOf(face), 1.8);
    c.soft(ellipse({-150, 311}, 8, 16), shadeOf(face), 3);
    c.fill(taper("M-146 298 C-156 286 -164 300 -155 322", 1, 3, 0), lineOf(face).alpha(0.6));
    pearl(c, {-149, 343}, 7, face.earrings);
}

void drawNose(Canvas& c, const Features& face) {
    c.stretched({0, 351}, face.noseWidth, 1, [&] {
        c.soft(ellipse({7, -16}, 4, 18), shadeOf(face).alpha(0.3), 4);
        c.soft(ellipse({1, 2}, 13, 7), shadeOf(face).alpha(0.6), 3.5);
        c.fill(taper("M-10 3 Q-6 4 -4 6 Q0 9 4 6 Q6 4 10 3", 1, 2.6, 1), lineOf(face).alpha(0.75));
        c.soft(ellipse({-2, -6}, 5, 4), kWhite.alpha(0.6), 1.8);
    });
}

void drawFreckles(Canvas& c, const Features& face) {
    for (const Vec spot : {Vec{-96, 350}, {-82, 345}, {-70, 353}, {-86, 360}, {-57, 346}, {-104, 340}, {-24, 336}})
        c.fill(circle(spot, 2).paired(), lineOf(face).alpha(0.6));
}

// Has to be drawn before the upper lip: its top edge starts 2 above `top`, so it overlaps the
// seam, and the upper lip then covers that strip. `bottom` is the y of its lower edge in the
// middle.
void drawLowerLip(Canvas& c, const Features& face, double halfWidth, double top, double bottom) {
    const Path lip = Path()
                         .moveTo({0, top - 2})
                         .lineTo({-halfWidth, -3})
                         .curveTo({-halfWidth * 0.75, bottom * 0.6}, {-halfWidth * 0.45, bottom}, {0, bottom})
                         .symmetric();
    c.soft(ellipse({0, bottom + 4}, 13, 3), shadeOf(face).alpha(0.6), 2.5);
    c.fill(lip, vertical({face.lips.darker(0.08), face.lips, face.lips.lighter(0.25)}));
    c.soft(ellipse({-5, bottom - 5.5}, 7, 1.8), kWhite.alpha(0.75), 0.9);
}

/// `seam` runs from the left corner of the mouth to its middle.
void drawUpperLip(Canvas& c, const Features& face, const Path& seam) {
    const Vec corner = seam.steps().front().to;
    // y grows downwards, so a fuller lip has a smaller peak: where the smile's seam ends at 6, a
    // fullness of 1 gives -1 and 1.45 gives -4.15.
    const double peak = seam.current().y - 7 * face.lipFullness;
    const Path lip =
        seam.reversed().quadTo({corner.x * 0.55, peak + 2}, {-7, peak - 1}).quadTo({-3, peak - 1}, {0, peak + 1.5});
    c.fill(Path(lip).symmetric(), face.lips.darker(0.1));
    c.fill(taper(Path(seam).join(seam.mirrored().reversed()), 1.6, 2.6, 1.6), face.lips.darker(0.5));
    c.fill(taper("M-3 2 Q-1 -2 3 -3", 0.5, 2, 0.5).moved(corner).paired(), lineOf(face).alpha(0.7));
}

void drawLaugh(Canvas& c, const Features& face) {
    const Path seam = "M-32 -7 Q-16 0 0 0";
    const Path opening = seam.reversed().curveTo({-26, 12}, {-14, 21}, {0, 21}).symmetric();
    // The lower lip fills the whole mouth at first. The dark opening drawn over it ends at y = 21,
    // which leaves a rim of 7 at a fullness of 1.
    drawLowerLip(c, face, 32, 0, 21 + 7 * face.lipFullness);
    c.fill(opening, rgb(0x8C2440));
    c.clip(opening, [&] {
        c.fill(ellipse({0, 23}, 18, 10), rgb(0xFF8595));
        c.fill("M-32 -8 L-26 2 Q0 13 26 2 L32 -8 z", kWhite);
    });
    drawUpperLip(c, face, seam);
}

} // namespace

const Features& featuresOf(int customer) {
    // Customers outside 1 to 6 throw std::out_of_range; 0 wraps round to a huge index, which at()
    // rejects as well.
    return kCustomers.at(static_cast<size_t>(customer - 1));
}

Color shadeOf(const Features& face) {
    return face.skin.darker(0.12).mix(rgb(0xE0603C), 0.22);
}

Color lineOf(const Features& face) {
    return face.skin.darker(0.4).mix(rgb(0xA83C28), 0.3);
}

void paintSkin(Canvas& c, const Features& face) {
    const Color shade = shadeOf(face);
    // The flat skin goes down first, since the eyelids rely on it to hide the pupils. The lights,
    // shades and blush are translucent and need it beneath them.
    c.paint(face.skin);
    c.paint(radial({-14, 290}, 170,
                   {{0, face.skin.mix(rgb(0xFFE9D2), 0.16)}, {0.6, face.skin.alpha(0)}, {1, shade.alpha(0.2)}}));
    c.paint(linear({0, 110}, {0, 250}, {shade.alpha(0.6), shade.alpha(0)}));
    const Color blush = face.lips.mix(kCherry, 0.3);
    c.fill(ellipse({-90, 354}, 46, 32), outward({blush.alpha(0.42), blush.alpha(0.24), blush.alpha(0)}));
    c.fill(ellipse({90, 354}, 46, 32), outward({blush.alpha(0.42), blush.alpha(0.24), blush.alpha(0)}));
    if (face.freckles)
        drawFreckles(c, face);
    else
        c.fill(ellipse({-101, 346}, 4.5, 3).paired(), kWhite.alpha(0.5));
}

void drawHead(Canvas& c, const Features& face) {
    const Path head = headShape(face);
    // The ears go first because their inner edge, at x = -136 to -138, lies inside the head's
    // outline and the head has to cover it. paintSkin fills all it is allowed to, hence the clip
    // below.
    c.bothSides(0, [&] { drawEar(c, face); });
    c.outlined(head, face.skin, lineOf(face), 2);
    c.clip(head, [&] { paintSkin(c, face); });
    c.innerShade(head, shadeOf(face).alpha(0.55), 5, {-3, -3});
    drawNose(c, face);
    drawEyeWhites(c, face);
}

void drawMouth(Canvas& c, const Features& face, Mouth mouth) {
    c.stretched(kMouthCenter, face.mouthWidth, 1, [&] {
        if (mouth == Mouth::Laughing) {
            drawLaugh(c, face);
        } else if (mouth == Mouth::Smiling) {
            drawLowerLip(c, face, 27, 5, 6 + 11 * face.lipFullness);
            drawUpperLip(c, face, "M-31 -5 Q-16 6 0 6");
        } else {
            c.at({0, 8}, [&] {
                drawLowerLip(c, face, 16, -3, 9 * face.lipFullness);
                drawUpperLip(c, face, "M-19 1 Q-9 -4 0 -3");
            });
        }
        // The dimples sit beyond the corners of the mouth but inside its stretch, so they move
        // along with mouthWidth.
        if (face.dimples && mouth != Mouth::Pouting)
            c.fill(taper("M-42 -11 Q-46 -5 -43 1", 0.5, 2.2, 0.5).paired(), lineOf(face).alpha(0.45));
    });
}

void drawFace(Canvas& c, const Features& face, Mouth mouth, double openness) {
    drawHead(c, face);
    drawMouth(c, face, mouth);
    drawPupils(c, face);
    drawEyelids(c, face, openness, mouth == Mouth::Pouting);
    drawBrows(c, face, mouth == Mouth::Pouting);
}

} // namespace art
