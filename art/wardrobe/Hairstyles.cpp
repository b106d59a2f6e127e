// The dressing room's ready-made hairstyles: longer and grander than the salon's, and styled at the same size.
#include "art/wardrobe/Hairstyles.h"

#include "art/faces/Face.h"
#include "art/hair/Caps.h"
#include "art/hair/Pieces.h"
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"

namespace art {
namespace {

// Shared by towerPlait() and flowersInPlait(), so that the flowers stay on the plait when its
// course changes. The tuft is tied at its last point, (130, 1130), which is written out again
// there.
constexpr const char* kTowerPlait = "M168 386 C180 480 120 620 140 800 Q156 960 130 1130";

// Holds functions instead of finished hair, which lets the table be constexpr and builds each
// style only when it is drawn. Back and front go into separate pictures, and the ornaments belong
// to the front.
struct Hairstyle {
    Dye dye;
    Hair (*back)();
    Hair (*front)();
    void (*ornaments)(Canvas&);
};

// Taking the left side by value gives the sum a copy of its own to add to, so neither operand
// changes.
Hair operator+(Hair hair, const Hair& more) {
    return hair += more;
}

Hair wispyFringe() {
    return parted(piece(Tier::Top, {0}));
}

Hair bluntFringe() {
    // The inner edge runs from x = 8 to x = 3, slightly past the middle, so that the mirrored
    // halves overlap and leave no gap in the fringe.
    return parted(fall({.inner = "M8 44 C4 90 3 160 3 260",
                        .outer = "M6 36 C-76 6 -156 100 -158 280",
                        .locks = 5,
                        .texture = Texture::Flat,
                        .hem = 206,
                        .hemRise = -30,
                        .innerLight = 8,
                        .outerLight = 4}));
}

/// The left side's hair, drawn down into a plait below the ear.
Hair intoPlait() {
    // Both edges end at y = 396, at x = -150 and -186. Their middle, -168, is where the plait in
    // twinPlaits() starts, and towerPlait() uses the mirror image.
    return fall({.inner = "M2 104 C-60 92 -134 150 -138 262 Q-138 330 -150 396",
                 .outer = "M2 22 C-84 -10 -196 84 -202 240 Q-204 330 -186 396",
                 .tied = true,
                 .outerLight = 4});
}

/// Loose hair behind the back, down to `hem`.
Hair mane(Texture texture, double hem, double spread) {
    // Both edges run 40 past `hem`, so there is hair left for the hem to be cut from. `spread` is
    // the distance from the middle at the bottom: a hem of 930 and a spread of 280 end the outer
    // edge at (-280, 970).
    const Path outer =
        Path("M10 14 C-96 -20 -206 76 -214 260").curveTo({-220, 460}, {-spread, hem * 0.6}, {-spread, hem + 40});
    return parted(fall({.inner = line({10, 90}, {10, hem + 40}),
                        .outer = outer,
                        .locks = 7,
                        .texture = texture,
                        .hem = hem,
                        .hemRise = texture == Texture::Flat ? 0.0 : 90.0,
                        .looseFrom = 280,
                        .size = 1.4,
                        .innerLight = -50,
                        .tipLight = 14}));
}

/// Locks that frame the face and fall in front of the shoulders.
Hair sideLocks(Texture texture, double hem) {
    // The edges always go down to y = 860 and `hem` decides where the locks stop, so it should
    // stay above that. The styles here use 600 to 800.
    return parted(fall({.inner = "M10 104 C-60 92 -134 150 -139 262 C-141 380 -110 480 -116 860",
                        .outer = "M10 22 C-80 -14 -192 84 -198 258 C-200 380 -178 480 -190 860",
                        .locks = 3,
                        .texture = texture,
                        .hem = hem,
                        .looseFrom = 260,
                        .size = 1.1,
                        .tipLight = 16}));
}

// Covers the back of the head in styles whose length is gathered into bunches, buns, plaits or a
// ponytail. It is drawn in to end at y = 350.
Hair nape() {
    return parted(fall({.inner = "M10 90 C10 200 0 300 -30 350",
                        .outer = "M10 20 C-90 -10 -186 80 -180 230 C-176 290 -140 330 -64 350",
                        .tied = true,
                        .innerLight = -60,
                        .outerLight = -18}));
}

Hair tuft(Vec tie, double size) {
    // One edge, mirrored, serves for both sides. It is scaled while the tie is still at the origin
    // and moved afterwards, so `size` never shifts the tie.
    const Path edge = Path("M12 -6 C40 30 44 80 20 140").scaled(size);
    return fall(
        {.inner = edge.moved(tie), .outer = edge.mirrored().moved(tie), .size = 0.7, .flick = -12, .shineAt = 0.4});
}

Hair longBunches() {
    return nape() + paired(fall({.inner = "M-130 100 C-170 80 -176 160 -176 280 C-176 480 -170 700 -200 960",
                                 .outer = "M-112 60 C-180 -50 -300 40 -300 260 C-300 480 -330 700 -296 940",
                                 .locks = 6,
                                 .texture = Texture::Wavy,
                                 .looseFrom = 300,
                                 .size = 1.5,
                                 .innerLight = -20,
                                 .outerLight = 6,
                                 .shineAt = 0.16}));
}

Hair bob() {
    return parted(fall({.inner = "M10 90 V470",
                        .outer = "M10 14 C-110 -20 -226 90 -230 290 C-232 400 -190 470 -110 476",
                        .locks = 7,
                        .tied = true,
                        .innerLight = -60}));
}

Hair bobSides() {
    // The two edges end within about 10 of each other, near (-94, 450), so the side closes to a
    // point that curls in under the cheek.
    return parted(fall({.inner = "M10 104 C-60 92 -134 150 -139 262 C-141 340 -134 400 -92 446",
                        .outer = "M10 22 C-90 -14 -204 84 -208 270 C-208 380 -170 450 -96 456",
                        .tied = true}));
}

Hair twinPlaits() {
    // The tuft is tied at (-170, 790), exactly where the plait ends. bowsOnPlaits() puts its bow
    // at the same place, so the three move together.
    return paired(tuft({-170, 790}, 1) + plait("M-168 380 C-170 480 -160 600 -170 790", 80, 56)) + parted(intoPlait()) +
           wispyFringe();
}

Hair towerPlait() {
    return tuft({130, 1130}, 1.2) + plait(kTowerPlait, 100, 70) + mirrored(intoPlait()) + sideSweptCap();
}

Hair sweepingPonytail() {
    return nape() + fall({.inner = "M50 40 C110 -20 200 40 196 220 C190 460 150 680 240 960",
                          .outer = "M10 20 C40 -190 330 -110 336 180 C340 440 400 700 330 930",
                          .locks = 7,
                          .texture = Texture::Wavy,
                          .looseFrom = 260,
                          .size = 1.6,
                          .innerLight = -24,
                          .outerLight = 6,
                          .shineAt = 0.17});
}

/// A round cloud of tight coils.
Hair puff(Vec center, double radius) {
    Hair hair = bun(center, radius * 0.8);
    // Three rings of coils over a solid middle, from the outside in. Cutting 17 times the reach
    // down to a whole number gives 13, 8 and 3 coils.
    for (const double reach : {0.82, 0.52, 0.2}) {
        const int coils = static_cast<int>(reach * 17);
        for (int i = 0; i < coils; ++i) {
            // The last term turns each ring by a different amount, 73.8, 46.8 and 18 degrees, so
            // that the coils do not line up in spokes.
            const Vec out = polar(radius * reach, 360.0 * i / coils + reach * 90);
            // Lighter towards the middle and the top. A coil at the top of the outer ring gets
            // about 6.7 and one at its bottom about -9.7. `radius` must not be zero, as it divides
            // here.
            hair += lightened(bun(center + out, radius * 0.27), 10 - reach * 14 - out.y / radius * 10);
        }
    }
    return hair;
}

Hair corkscrews() {
    // Darkened by 14 so that the ringlets stand out against it.
    Hair hair = lightened(mane(Texture::Wavy, 640, 250), -14);
    // Each ringlet starts at 0.62 of its end's distance from the middle and swings outwards. The
    // one ending at x = -110 is darkened by 20, being nearest the neck; the other two are
    // lightened by 6.
    for (const Vec end : {Vec{-110, 760}, {-286, 700}, {-206, 800}})
        hair += paired(
            ringlet(Path().moveTo({end.x * 0.62, 190}).quadTo({end.x * 0.95, 330}, end), 78, end.x < -150 ? 6 : -20));
    return hair;
}

Hair bunsAndRibbons() {
    return nape() + paired(fall({.inner = "M-160 90 C-200 200 -190 500 -220 820",
                                 .outer = "M-200 70 C-280 200 -270 500 -290 800",
                                 .size = 1.3,
                                 .shineAt = 0.25}) +
                           bun({-150, 50}, 84));
}

Hair chignon() {
    // The plait arches across the lower part of the bun, with its highest point at about y = 11.
    return nape() + bun({0, -20}, 104) + plait("M-124 56 C-90 -4 90 -4 124 56", 48, 48);
}

void bowsOnBunches(Canvas& c) {
    // Sits where the edges of longBunches() begin, at (-130, 100) and (-112, 60), and hides the
    // gathering.
    c.bothSides(0, [&] { satinBow(c, {-146, 70}, 66, kSky, -40); });
}

void heartSlide(Canvas& c) {
    band(c, "M96 176 L164 208", 11, kLemon);
    heart(c, {104, 176}, 28, kCherry);
}

void bowsOnPlaits(Canvas& c) {
    c.bothSides(0, [&] {
        // Wraps the place where intoPlait() ends and the plait begins, close to y = 396.
        beads(c, "M-196 392 Q-168 404 -140 392", 11, kMint);
        satinBow(c, {-170, 790}, 56, kMint);
    });
}

void flowersInPlait(Canvas& c) {
    // Takes its places from the plait's own curve. Flowers then alternate between a large pink one
    // shifted right by 4 and a small lavender one shifted left by 14, so they do not form a
    // straight line.
    const std::vector<Vec> places = Path(kTowerPlait).points(7);
    for (size_t i = 0; i < places.size(); ++i)
        flower(c, places[i] + Vec{i % 2 == 0 ? 4 : -14, 0}, i % 2 == 0 ? 38 : 26, i % 2 == 0 ? kPink : kLavender);
}

void starTie(Canvas& c) {
    star(c, {70, 14}, 44);
    star(c, {120, 56}, 26, kPink);
}

void beadedPuffs(Canvas& c) {
    c.bothSides(0, [&] {
        beads(c, "M-172 132 Q-150 66 -84 40", 12, kGold);
        flower(c, {-140, 76}, 36, kRose);
    });
}

void blossomPins(Canvas& c) {
    c.bothSides(0, [&] {
        streamer(c, "M-190 120 C-250 200 -200 280 -236 380", 22, kCherry);
        // Goes on after the streamer to cover its upper end.
        flower(c, {-176, 116}, 34, kPink);
    });
}

void pearlRope(Canvas& c) {
    beads(c, "M-130 70 C-90 10 90 10 130 70", 11);
}

void sideRoses(Canvas& c) {
    c.bothSides(0, [&] { rosette(c, {-166, 150}, 36, kCream); });
}

void shellSlide(Canvas& c) {
    beads(c, "M-150 150 Q-200 230 -160 280", 8);
    seashell(c, {-142, 136}, 48, kPink);
}

void daisySlides(Canvas& c) {
    flower(c, {150, 170}, 36, kLinen, 7);
    flower(c, {172, 218}, 24, kPink);
}

// Styles are numbered from 1 in this order, so moving an entry changes which picture and which
// number it belongs to. The array has a fixed length: a surplus entry does not compile, while one
// too few leaves null functions at the end.
constexpr std::array<Hairstyle, kHairstyleCount> kHairstyles{{
    {{rgb(0xF2B552)},
     [] { return mane(Texture::Wavy, 930, 280); },
     [] { return sideLocks(Texture::Wavy, 620) + curtains(); },
     daisySlides},
    {{rgb(0xF78FC4), rgb(0xF06AA8)}, longBunches, [] { return sleekCap() + wispyFringe(); }, bowsOnBunches},
    {{rgb(0x96603C)}, bob, [] { return bobSides() + bluntFringe(); }, heartSlide},
    {{rgb(0xD9733A)}, nape, twinPlaits, bowsOnPlaits},
    {{rgb(0x6CC0F0), rgb(0x9A78F0)}, sweepingPonytail, [] { return sleekCap() + sweptFringe(); }, starTie},
    {{rgb(0x5E3E30)},
     [] {
         return nape() + paired(puff({-170, 56}, 124));
     },
     sleekCap,
     beadedPuffs},
    {{rgb(0x433A52)}, bunsAndRibbons, [] { return sleekCap() + bluntFringe(); }, blossomPins},
    {{rgb(0xA85C3C)},
     chignon,
     [] { return paired(ringlet("M-156 240 Q-172 380 -156 560", 44)) + sleekCap() + curtains(); },
     pearlRope},
    {{rgb(0xD0485A)}, corkscrews, [] { return sideLocks(Texture::Curly, 600) + mirrored(sweptFringe()); }, sideRoses},
    {{rgb(0xF0C45C)}, nape, towerPlait, flowersInPlait},
    {{rgb(0xB884F0), rgb(0x3CC4C0)},
     [] { return mane(Texture::Wavy, 1200, 380); },
     [] { return sideLocks(Texture::Wavy, 800) + mirrored(sweptFringe()); },
     shellSlide},
}};

const Hairstyle& hairstyleOf(int style) {
    // Style 1 is entry 0. Zero or a number past the last style makes at() throw, since 0 - 1
    // becomes a huge unsigned index.
    return kHairstyles.at(static_cast<size_t>(style - 1));
}

void addHairstyles(Studio& studio) {
    // Has to hold the longest hair after scaling. The mane with its hem at 1200 reaches 1200 * 0.4
    // - 366 = 114, and this box ends at y = 150.
    constexpr Box kArea = Box::around({0, -250}, 360, 800);
    for (int style = 1; style <= kHairstyleCount; ++style) {
        // In the file names _1 is the front hair and _2 the back. The lambdas copy `style`, so
        // each keeps its own number when the loop moves on.
        studio.cutout(numbered("newzaoxing/m#_1.png", style), kArea, [=](Canvas& c) { drawFrontHair(c, style); });
        studio.cutout(numbered("newzaoxing/m#_2.png", style), kArea, [=](Canvas& c) { drawBackHair(c, style); });
    }
}

const Assets kAssets(addHairstyles);

} // namespace

void drawBackHair(Canvas& c, int style) {
    const Hairstyle& hair = hairstyleOf(style);
    // The back hair, the head and the front hair all use this same origin and scale. They are
    // drawn separately and line up only as long as that holds.
    c.at(kModelParting, kModelHeadScale, [&] { drawHair(c, hair.back(), hair.dye); });
}

void drawFrontHair(Canvas& c, int style) {
    const Hairstyle& hair = hairstyleOf(style);
    // A gradient spans whatever is drawn, so a short front takes only the upper part of it.
    const Hair front = hair.front();
    const bool fades = hair.dye.roots.b < 1;
    const Dye dye = fades ? Dye{hair.dye.roots.mix(hair.dye.ends, 0.45), hair.dye.roots} : hair.dye;
    // The ornaments are placed in the head's coordinates, so they have to be drawn inside this
    // block, and after the hair they are pinned to.
    c.at(kModelParting, kModelHeadScale, [&] {
        drawHair(c, front, dye);
        hair.ornaments(c);
    });
}

void drawModelHead(Canvas& c, int customer) {
    c.at(kModelParting, kModelHeadScale, [&] { drawFace(c, featuresOf(customer)); });
}

} // namespace art
