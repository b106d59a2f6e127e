/*
 * Draws a whole customer at the origin, or as a portrait fitted to a box, and makes the icons for
 * choosing an updo. All go through drawGirl, which turns the Girl into a Look with equal halves
 * and leaves the layering to drawLook.
 */
#include "art/portrait/Portrait.h"

#include "art/adornments/Adornments.h"
#include "art/core/Shapes.h"
#include "art/core/Studio.h"
#include "art/hair/Updos.h"
#include "art/portrait/Look.h"

namespace art {
namespace {

constexpr Box kPortraitArea{-310, -50, 620, 720};

void addUpdoIcons(Studio& studio) {
    constexpr std::array kDyes{rgb(0xF2AE4B), rgb(0xC9703A), rgb(0xF672B8), rgb(0x9A78F0), rgb(0x9C6B4D)};
    for (int style = 1; style <= kUpdoCount; ++style) {
        // Customers and dyes go round by turns: style 1 gets customer 2 and the second dye, style
        // 5 customer 3 and the first. As 3 and 5 share no factor, a pairing returns after 15
        // styles.
        const Girl girl{.customer = 1 + style % 3,
                        .back = kBob,
                        .side = kBob,
                        .dye = {kDyes.at(static_cast<size_t>(style) % kDyes.size())},
                        .updo = style};
        studio.picture(numbered("zaoxing/zx_#.png", style), kPickerIconSize, kPickerIconSize, [=](Canvas& c) {
            // Drawn large and then shrunk, which keeps the lashes and the outlines fine.
            Canvas large(800, 900);
            large.at({400, 150}, [&] { drawGirl(large, girl); });
            // Her face stays above the price, however high her hair is piled.
            constexpr double kChin = 588;
            // The highest ink is put at 7 and the chin at 7 + 74 = 81, whatever the hairstyle.
            // Hair starting at 70 gives 74 / 518, about 0.14; higher hair makes the face smaller.
            // The chin's 588 includes the 150 by which the girl is moved down.
            const double top = large.inkBounds().y;
            const double scale = 74 / (kChin - top);
            c.clip(rect({7, 4, kPickerIconSize - 14, kPickerIconSize - 13}, 19), [&] {
                c.at({c.center().x - 400 * scale, 7 - top * scale}, scale, [&] { c.draw(large, large.box()); });
            });
        });
    }
}

const Assets kAssets(addUpdoIcons);

} // namespace

void drawGirl(Canvas& c, const Girl& girl) {
    drawLook(c, Look(girl));
}

void drawPortrait(Canvas& c, Box box, const Girl& girl) {
    const double scale = box.w / kPortraitArea.w;
    // The clip is three boxes wide and starts one height above, so hair may stand out at the top
    // and the sides, while the lower edge cuts her off. The scale comes from the width alone.
    c.clip(rect({box.x - box.w, box.y - box.h, 3 * box.w, 2 * box.h}), [&] {
        c.at(box.at(0.5, 0) - Vec{0, kPortraitArea.y * scale}, scale, [&] { drawGirl(c, girl); });
    });
}

} // namespace art
