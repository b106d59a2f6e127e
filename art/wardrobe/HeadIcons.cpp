/*
 * Makes the small pictures of hairstyles and customers' faces. addHeadIcons, handed over through
 * kAssets, gives the studio a name and a painter for each. The painters pass their figure to
 * closeUp, which enlarges one area on a canvas of its own and draws the result into the icon.
 */
#include "art/kit/Kit.h"
#include "art/portrait/Portrait.h"
#include "art/wardrobe/Hairstyles.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

/// Drawn large and then shrunk, which keeps the lashes fine. Long hair fades out at the bottom.
void closeUp(Canvas& c, Box area, const Painter& painter) {
    constexpr int kLarge = 3 * kWardrobeIconSize;
    Canvas large(kLarge, kLarge);
    // The inner step brings the centre of the area to the origin, the outer one scales it and
    // moves it to the middle. Only the width sets the scale, so areas should be square.
    large.at(large.center(), kLarge / area.w, [&] { large.at(-area.center(), [&] { painter(large); }); });
    large.mapPixels(
        [](int, int y, Color pixel) { return pixel.alpha(pixel.a * smoothstep(kLarge, kLarge * 0.88, y)); });
    c.draw(large, c.box());
}

void drawHairstyleIcon(Canvas& c, int style) {
    closeUp(c, Box::around({0, -284}, 284, 284), [=](Canvas& large) {
        drawBackHair(large, style);
        drawModelHead(large, 1);
        drawFrontHair(large, style);
    });
}

void drawOwnHairIcon(Canvas& c) {
    closeUp(c, Box::around({-30, 310}, 720, 720), [](Canvas& large) { drawGirl(large, {.body = false}); });
    roundButton(c, {0, 52, 48, 48}, kRose, Sign::Scissors);
    sparkle(c, {13, 18}, 11, kGold);
}

void drawFaceIcon(Canvas& c, int customer) {
    constexpr std::array kHair{rgb(0xF2AE4B), rgb(0xB08AF0), rgb(0x433A48),
                               rgb(0x5E3E30), rgb(0xD9733A), rgb(0x8A5638)};
    // Customers count from 1 and the array from 0. A seventh customer would make at() throw, so
    // add a colour here first.
    const Girl girl{.customer = customer, .dye = {kHair.at(static_cast<size_t>(customer - 1))}};
    const Path frame = circle(c.center(), 46);
    c.outlined(frame, kBlush, kWhite, 3);
    c.clip(frame, [&] { closeUp(c, Box::around({0, 345}, 480, 480), [&](Canvas& large) { drawGirl(large, girl); }); });
}

void addHeadIcons(Studio& studio) {
    const auto icon = [&](const std::string& name, const Painter& painter) {
        studio.picture(name, kWardrobeIconSize, kWardrobeIconSize, painter);
    };
    icon("view/mr_0.png", drawOwnHairIcon);
    for (int style = 1; style <= kHairstyleCount; ++style)
        icon(numbered("view/mr_#.png", style), [=](Canvas& c) { drawHairstyleIcon(c, style); });
    for (int customer = 1; customer <= kCustomerCount; ++customer)
        icon(numbered("view/lian_#.png", customer), [=](Canvas& c) { drawFaceIcon(c, customer); });
}

const Assets kAssets(addHeadIcons);

} // namespace
} // namespace art
