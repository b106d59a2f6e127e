/*
 * Draws the logo in painter's order: plaque, scissors and comb, two arched lines of lettering,
 * then a bow over the plaque's lower edge. All of these share one layer, so a single outline and
 * shadow go round them together.
 */
#include "art/splash/Logo.h"

#include "art/kit/Kit.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

constexpr Caption kTitleTop{"Hair", "美发"};
constexpr Caption kTitleBottom{"Salon", "沙龙"};

} // namespace

void drawLogo(Canvas& c) {
    c.layer({.outline = 7, .shadow = 8}, [&] {
        const Path plaque = ellipse({310, 204}, 244, 142);
        c.glossy(scalloped(plaque, 26).close(), kLilac, {.shine = 0});
        c.outlined(plaque.scaled(0.95, {310, 204}), vertical({kViolet.lighter(0.2), kViolet}), kLemon, 3);
        c.at({112, 156}, 0.7, -48, [&] { tools::scissors(c, 16); });
        c.at({516, 154}, 0.72, 40, [&] { tools::gradientComb(c); });
        lettering(c, kTitleTop, {140, 44, 340, 166}, {.color = kGold, .edge = rgb(0xC2521F), .halo = 0.05, .arch = 12});
        lettering(c, kTitleBottom, {64, 168, 492, 182}, {.color = kPink, .edge = kBerry, .halo = 0.05, .arch = 10});
        c.at({310, 356}, [&] { bow(c, {}, 42, kMint); });
    });
    // Drawn after the layer has closed, so the sparkles get neither its outline nor its shadow.
    for (const Vec place : {Vec{186, 76}, Vec{500, 226}, Vec{126, 286}})
        sparkle(c, place, 24);
}

} // namespace art
