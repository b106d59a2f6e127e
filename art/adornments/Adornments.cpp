/*
 * Draws the hair accessories and clips and registers their pictures with the studio. Two tables
 * map a number, counted from 1, to a drawing function. Each number yields a cutout, made through
 * drawAccessory or drawClip, and a picker icon, made from the bare drawing function. The static
 * object at the end hands addAdornments over, so nothing here calls it by name.
 */
#include "art/adornments/Adornments.h"

#include "art/adornments/Headwear.h"
#include "art/adornments/Trinkets.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

// Centred on {0, 115}, it spans -290 to 290 across and -145 to 375 along y.
constexpr Box kAccessoryArea = Box::around({0, 115}, 580, 520);
constexpr Box kClipArea = Box::around({}, 108, 108);
/// Where a pin sits: on the hair, however it is worn.
constexpr Vec kTemple{122, 100};

void pinkBow(Canvas& c) {
    c.at(kTemple - Vec{10, 20}, 0.95, 26, [&] { ribbonBow(c, kRose); });
}

void dottedBow(Canvas& c) {
    c.at({0, 14}, 1.3, [&] { ribbonBow(c, kCherry, true); });
}

void streamerBow(Canvas& c) {
    // Drawn on one side only: the table marks it as a pair, and drawAccessory repeats it on the
    // other.
    c.at({-150, 124}, [&] {
        for (const char* streamer : {"M0 0 C-40 50 0 90 -36 150", "M0 0 C10 50 -24 80 0 126"})
            c.glossy(taper(streamer, 8, 17, 11), kLilac, {.outline = 2});
        c.at({}, 0.56, -32, [&] { ribbonBow(c, kLilac); });
        pearl(c, {}, 11);
    });
}

void daisies(Canvas& c) {
    // The negated x puts the daisies on the side opposite kTemple, at {-122, 100}.
    c.at({-kTemple.x, kTemple.y}, [&] {
        leaf(c, {}, {-76, -20});
        leaf(c, {}, {26, 66});
        c.at({52, -38}, 0.62, [&] { daisy(c); });
        c.at({-36, 56}, 0.56, [&] { daisy(c); });
        c.at({}, 1.12, [&] { daisy(c); });
    });
}

void redRose(Canvas& c) {
    c.at(kTemple, [&] {
        for (const Vec tip : {Vec{-84, -40}, {64, 70}, {78, -24}})
            leaf(c, {}, tip);
        for (const Vec place : Path("M20 40 Q40 80 28 122").points(6))
            pearl(c, place, 7);
        // Drawn last, so that the rose covers the inner ends of the leaves.
        c.at({}, 1.25, [&] { rose(c, kCherry); });
    });
}

void butterflies(Canvas& c) {
    c.at(kTemple, 1.45, 24, [&] { butterfly(c, kSky, kLilac); });
    c.at({26, 44}, 0.6, -16, [&] { butterfly(c, kRose, kGold); });
}

// The rod starts at `head` and runs 78 units in the given direction. At 18 degrees that is about
// 74 along x and 24 along y.
void pin(Canvas& c, Vec head, double degrees, Color color) {
    c.rod(line(head, head + polar(78, degrees)), color, 8, 1.8);
}

void starPins(Canvas& c) {
    pin(c, {-138, 104}, 18, kSky);
    pin(c, {-156, 160}, 6, kPink);
    // The stars follow both pins because they cover the pins' heads, at the same two points.
    star(c, {-138, 104}, 38);
    star(c, {-156, 160}, 28, kLilac);
}

void heartPin(Canvas& c) {
    pin(c, {-150, 124}, 14, kGold);
    heart(c, {-146, 122}, 36);
    heart(c, {-168, 168}, 19, kPink);
}

void cherryPin(Canvas& c) {
    c.at(kTemple + Vec{10, 24}, 1.4, -8, [&] { cherries(c); });
    bow(c, kTemple + Vec{8, -26}, 30, kPearl);
}

void strawberryPin(Canvas& c) {
    c.at({-kTemple.x - 12, kTemple.y + 16}, 1.25, 18, [&] { strawberry(c); });
    flower(c, {-76, 78}, 25, kPearl);
    flower(c, {-184, 82}, 18, kBlush);
}

struct Accessory {
    void (*draw)(Canvas&);
    bool pair = false; ///< Worn on both sides, though its icon shows only one.
};

// The position in the table is the number used in the file names: the first entry is 1, the tiara
// is 4 and the last is 27. Moving an entry changes which picture an existing number shows. An
// entry missing at the end would leave a null function, as the array's size is fixed.
constexpr std::array<Accessory, kAccessoryCount> kAccessories{{
    {pinkBow},   {daisies},       {pearlBand},      {tiara},       {butterflies}, {catEars},           {beret},
    {sunHat},    {cherryPin},     {dottedBow},      {redRose},     {bowBand},     {goldCrown},         {starPins},
    {bunnyEars}, {unicornHorn},   {partyHat},       {snowCrown},   {witchHat},    {rainbowBand},       {circlet},
    {bearEars},  {strawberryPin}, {heartPin, true}, {flowerCrown}, {starBand},    {streamerBow, true},
}};

constexpr std::array<void (*)(Canvas&), kClipCount> kClips{
    [](Canvas& c) { bow(c, {}, 54, kRose); },
    [](Canvas& c) { flower(c, {}, 48, kSky); },
    [](Canvas& c) { star(c, {}, 50); },
    [](Canvas& c) { heart(c, {}, 46, kCherry); },
    strawberry,
    sweet,
    [](Canvas& c) { butterfly(c, kViolet, kPink); },
    moon,
    [](Canvas& c) {
        // Steps of 36 degrees give ten pearls, from 0 to 324.
        for (int angle = 0; angle < 360; angle += 36)
            pearl(c, polar(35, angle), 12);
        jewel(c, circle({}, 24), kTeal);
    },
};

const Accessory& accessoryOf(int number) {
    // Number 28 gives index 27, and 0 turns into a huge index. Both make `at` throw instead of
    // reading past the table.
    return kAccessories.at(static_cast<size_t>(number - 1));
}

void drawNoClip(Canvas& c) {
    c.layer({.opacity = 0.55}, [&] { bow(c, c.center(), 32, kLilac); });
    // The two angles are 180 degrees apart, so the bar is a full diameter of the ring, drawn over
    // the faded bow.
    c.rod(circle(c.center(), 40) + line(c.center() + polar(40, -135), c.center() + polar(40, 45)), kCherry, 8);
}

void addAdornments(Studio& studio) {
    const auto icon = [&](const std::string& name, const Painter& painter) {
        // The painter is captured by copy, so the stored drawing does not depend on this
        // function's locals. An inset of 8 on each side leaves 96 of the 112 units for the
        // drawing.
        studio.picture(name, kPickerIconSize, kPickerIconSize,
                       [=](Canvas& c) { c.layer({.shadow = 2}, [&] { fitInto(c, c.box().inset(8), painter); }); });
    };
    for (int number = 1; number <= kAccessoryCount; ++number) {
        studio.cutout(numbered("icon/ps_pic_#.png", number), kAccessoryArea,
                      [=](Canvas& c) { drawAccessory(c, number); });
        // Passing the plain function skips the mirroring and the larger shadow of drawAccessory,
        // so a pair shows a single piece here.
        icon(numbered("icon/ps_#.png", number), accessoryOf(number).draw);
    }
    for (int number = 1; number <= kClipCount; ++number) {
        studio.cutout(numbered("faqia/iconfaqia#.png", number), kClipArea, [=](Canvas& c) { drawClip(c, number); });
        icon(numbered("faqia/faqia#.png", number), kClips.at(static_cast<size_t>(number - 1)));
    }
    studio.picture("faqia/faqia0.png", kPickerIconSize, kPickerIconSize, drawNoClip);
}

const Assets kAssets(addAdornments);

} // namespace

void drawAccessory(Canvas& c, int number) {
    const Accessory& accessory = accessoryOf(number);
    // One layer holds both halves of a pair, so they share one shadow.
    c.layer({.shadow = 6}, [&] {
        if (accessory.pair)
            c.bothSides(0, [&] { accessory.draw(c); });
        else
            accessory.draw(c);
    });
}

void drawClip(Canvas& c, int number) {
    // The worn clip is shrunk and tilted here, not in the table: the star of size 50 comes out at
    // 38, turned by 18 degrees. The icons stay upright.
    c.layer({.shadow = 3}, [&] { c.at({}, 0.76, 18, [&] { kClips.at(static_cast<size_t>(number - 1))(c); }); });
}

} // namespace art
