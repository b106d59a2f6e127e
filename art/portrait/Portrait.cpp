#include "art/portrait/Portrait.h"

#include "art/core/Shapes.h"

namespace art {
namespace {

constexpr Box kPortraitArea{-310, -50, 620, 720};

void drawTier(Canvas& c, Tier tier, Cut cut, Dye colors) {
    const Box area = pieceArea(tier, cut);
    Canvas half = paintHair(piece(tier, cut), area);
    dye(half, colors);
    // Joined before they are scaled, or a seam would show along the parting.
    Canvas whole(2 * half.width(), half.height());
    whole.bothSides(area.w, [&] { whole.draw(half, half.box()); });
    c.draw(whole, whole.box().moved(area.x, area.y));
}

} // namespace

void drawGirl(Canvas& c, const Girl& girl) {
    drawTier(c, Tier::Back, girl.back, girl.dye);
    if (girl.body)
        drawBody(c, girl.customer);
    drawFace(c, featuresOf(girl.customer), girl.mouth, girl.eyes);
    drawTier(c, Tier::Side, girl.side, girl.dye);
    drawTier(c, Tier::Top, girl.top, girl.dye);
}

void drawPortrait(Canvas& c, Box box, const Girl& girl) {
    const double scale = box.w / kPortraitArea.w;
    c.clip(rect({box.x - box.w, box.y - box.h, 3 * box.w, 2 * box.h}), [&] {
        c.at(box.at(0.5, 0) - Vec{0, kPortraitArea.y * scale}, scale, [&] { drawGirl(c, girl); });
    });
}

} // namespace art
