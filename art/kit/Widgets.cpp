/*
 * Paints interface pieces as stacks of shapes, from shadow and rim up to shading, highlights and
 * lettering. Panels, cards, buttons and speech bubbles first give part of their box to the shadow
 * through aboveShadow. Functions that return a box hand back the room left for content, and the
 * captioned buttons rest on that: they paint the blank button, then put a sign or letters into the
 * box it returns. No state is kept between calls, so later strokes simply cover earlier ones and
 * the order of the drawing calls is the layering.
 */
#include "art/kit/Widgets.h"

#include "art/core/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// What is left of a box once a shadow of this reach has its room.
Box aboveShadow(Box box, double shadow) {
    // The upward move leaves more room below than above, since the shadow falls downwards. A reach
    // of 10 takes 15 from each side, 9 from the top and 23 from the bottom.
    return box.inset(shadow * 1.4 + 1, shadow * 1.5 + 1).moved(0, -shadow * 0.7);
}

/// The white rim and domed face that all buttons share. Returns the face's box.
Box buttonBody(Canvas& c, Box box, Color color, bool round) {
    const double size = box.shortSide();
    Box outer = aboveShadow(box, size * 0.035);
    // A round button becomes a square about the centre, so that its capsule turns out as a circle
    // whatever the box's proportions.
    if (round)
        outer = Box::around(outer.center(), outer.shortSide(), outer.shortSide());
    c.shadow(capsule(outer), size * 0.035, 0.45);
    c.outlined(capsule(outer), vertical({kWhite, color.lighter(0.72)}), color.darker(0.2).alpha(0.55), 1);
    const Box face = outer.inset(size * 0.058);
    c.outlined(capsule(face), color.darker(0.2), color.darker(0.3), size * 0.01);
    // The lit top stops short of the face's lower edge. The darker face painted before it stays
    // visible there as a strip, which gives the button its thickness.
    const Box top{face.x, face.y, face.w, face.h - size * 0.05};
    c.clip(capsule(face), [&] {
        c.fill(capsule(top), vertical({color.lighter(0.3), color, color.darker(0.03)}));
        c.innerShade(capsule(top), color.lighter(0.55).alpha(0.6), size * 0.03, {0, -size * 0.015});
    });
    const double side = round ? face.w * 0.17 : face.h * 0.2;
    const Box gleam{face.x + side, face.y + size * 0.035, face.w - 2 * side, face.h * 0.42};
    c.fill(round ? ellipse(gleam.center(), gleam.w / 2, gleam.h / 2) : capsule(gleam),
           vertical({kWhite.alpha(0.6), kWhite.alpha(0.06)}));
    // The centre of the left cap, half the height in from both edges. The highlight follows the
    // cap's curve at 0.41 of the height, just inside its radius of 0.5.
    const Vec corner = face.at(0, 0) + Vec{face.h, face.h} / 2;
    c.fill(taper(arc(corner, face.h * 0.41, 200, 244), size * 0.015, size * 0.05, size * 0.02), kWhite.alpha(0.9));
    // The lit top is returned and not the whole face, so content is centred above the dark strip.
    return top;
}

/// The ratio of white's brightness to this colour's, as the eye weighs them: 1 for white, 21 for black.
double contrastWithWhite(Color color) {
    // Undoes the sRGB curve, because brightness may only be summed in linear light. A channel of
    // 0.5 becomes about 0.214, so middle grey has a contrast of 1.05 / 0.264, about 4.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double brightness = 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    return 1.05 / (brightness + 0.05);
}

} // namespace

Lettering letteringOn(Color surface) {
    // Pale fills such as the leaf green give a pale shade, and their captions then look thinner than those on orange
    // or rose: their edges are darkened until they stand out from the white letters as much as orange's do.
    constexpr double kOrangeEdgeContrast = 4.45;
    double depth = 0.38;
    // Dark surfaces pass at once and keep the depth of 0.38. The limit near 0.6 ends the search
    // for very pale ones, even if the contrast is not reached by then.
    while (depth < 0.6 && contrastWithWhite(surface.darker(depth)) < kOrangeEdgeContrast)
        depth += 0.02;
    return {.edge = surface.darker(depth)};
}

Box panel(Canvas& c, Box box, Color frame, Color paper) {
    // Follows the short side only between about 182 and 436 pixels: a side of 300 gives 16.5,
    // smaller boards stay at 10 and larger ones at 24.
    const double border = std::clamp(box.shortSide() * 0.055, 10.0, 24.0);
    const double radius = border * 2.6;
    const Box outer = aboveShadow(box, border * 0.3).inset(3);
    c.glossy(rect(outer, radius), frame,
             {.outline = 3,
              .shadow = border * 0.3,
              .shine = 0,
              .depth = border * 0.35,
              .body = vertical({frame.lighter(0.35), frame.lighter(0.12), frame})});
    // The radius shrinks by as much as the box is inset, which keeps the corners concentric with
    // the frame's. The beads then run along the middle of the border, about 1.25 borders apart.
    const Path beadLine = rect(outer.inset(border * 0.5), radius - border * 0.5);
    for (const Vec bead : beadLine.points(static_cast<int>(beadLine.length() / (border * 1.25))))
        c.fill(circle(bead, border * 0.15), kWhite.alpha(0.85));

    const Box inner = outer.inset(border);
    const Path sheet = rect(inner, radius - border);
    c.outlined(sheet, vertical({paper.lighter(0.6), paper, paper.mix(frame, 0.12)}), frame.darker(0.22), 2);
    c.pattern(sheet, {64, 36}, [&] { c.fill(sparkleShape({}, 7), frame.alpha(0.09)); });
    c.innerShade(sheet, frame.darker(0.15).alpha(0.4), border * 0.25, {1, border * 0.2});
    c.dashed(rect(inner.inset(border * 0.5), radius - border * 1.4), frame.alpha(0.4), 2, 9, 9);
    return inner;
}

void card(Canvas& c, Box box, Color color, double radius) {
    const double rim = std::clamp(box.shortSide() * 0.04, 2.0, 7.0);
    const Box outer = aboveShadow(box, rim * 0.6).inset(1);
    c.shadow(rect(outer, radius), rim * 0.6, 0.4);
    c.outlined(rect(outer, radius), kWhite, color.darker(0.25), 1.5);
    // The floor of 2 keeps the corners rounded when the rim is as wide as the radius or wider.
    const Path face = rect(outer.inset(rim), std::max(2.0, radius - rim));
    c.fill(face, vertical({color.lighter(0.6), color}));
    c.innerShade(face, color.darker(0.15).alpha(0.6), rim * 0.7, {0, -rim * 0.4});
}

void well(Canvas& c, Box box, Color color, double radius) {
    const Path hollow = rect(box.inset(3), radius);
    c.outlined(hollow, vertical({color.darker(0.06), color.lighter(0.15)}), kWhite.alpha(0.9), 2.5);
    c.innerShade(hollow, color.darker(0.4).alpha(0.6), 2.5, {0.5, 2.5});
}

void ribbon(Canvas& c, Box box, Caption title, Color color) {
    // With 100 pixels of height left here, the ends sink by 15 and the front band is 68 high. The
    // tails reach down to 82 before bending and to 97 at their outer ends, 3 short of the edge.
    const Box all = box.inset(5, 4.5).moved(0, -1);
    const double rise = all.h * 0.15;
    const double band = all.h * 0.68;
    const double tail = std::min(all.h * 0.62, all.w * 0.16);
    const double middle = all.center().x;
    // Lowers each point by the square of its distance from the middle: nothing at the centre, a
    // quarter of the rise halfway out and all of it at the ends. Flattening comes first, so that
    // long straight edges have points in between to bend.
    const auto bent = [&](const Path& path) {
        return path.flattened(4).mapped([&](Vec p) {
            return p + Vec{0, rise * std::pow((p.x - middle) / (all.w / 2), 2)};
        });
    };
    const Box front{all.x + tail * 0.72, all.y, all.w - tail * 1.44, band};
    const double top = all.y + band * 0.28;
    const double bottom = all.bottom() - rise - 3;
    const double fold = front.x + tail * 0.55;
    const Path end = polygon(
        {{all.x, top}, {fold, top}, {fold, bottom}, {all.x, bottom}, {all.x + tail * 0.36, (top + bottom) / 2}}, 4);
    // The tails and their dark folds are painted before the front, which covers their inner ends.
    // Only the left side is described here.
    c.bothSides(middle, [&] {
        c.glossy(bent(end), color.darker(0.12), {.shadow = 2, .shine = 0});
        c.fill(bent(polygon({{front.x, front.bottom() - 2}, {fold, front.bottom() - 2}, {fold, bottom}})),
               color.darker(0.5));
    });
    c.glossy(bent(rect(front, band * 0.12)), color, {.shadow = 3, .shine = 0.45, .depth = band * 0.07});
    for (const double v : {0.11, 0.89})
        c.dashed(bent(line(front.at(0.03, v), front.at(0.97, v))), kLemon.alpha(0.85), band * 0.025, 7, 7);
    // Latin words keep room for tails, which would lift them onto the upper stitches.
    const double drop = c.language() == Language::English ? band * 0.055 : 0;
    const Box words = front.inset(band * 0.25, band * 0.11).moved(0, drop);
    Lettering style = letteringOn(color);
    // The same parabola cut to the width of the words: at 0.7 of the banner's width they arch by
    // 0.49 of the rise, and so run parallel to the band.
    style.arch = rise * std::pow(words.w / all.w, 2);
    lettering(c, title, {words.x, words.y, words.w, words.h + style.arch}, style);
}

Box button(Canvas& c, Box box, Color color) {
    const Box face = buttonBody(c, box, color, false);
    // The side margins follow the height, to clear the rounded caps. A face of 200 by 50 leaves
    // 170 by 42.
    return face.inset(face.h * 0.3, face.h * 0.08);
}

void button(Canvas& c, Box box, Color color, Caption caption) {
    // The inner call paints the button while the arguments are worked out, so the letters land on
    // top of it.
    lettering(c, caption, button(c, box, color), letteringOn(color));
}

void button(Canvas& c, Box box, Color color, Sign symbol, Caption caption) {
    const Box face = button(c, box, color);
    // The sign takes a square at the left end, and the caption starts 8% of the height after it.
    sign(c, symbol, {face.x, face.y, face.h, face.h}, color);
    lettering(c, caption, {face.x + face.h * 1.08, face.y, face.w - face.h * 1.08, face.h}, letteringOn(color));
}

Box roundButton(Canvas& c, Box box, Color color) {
    const Box face = buttonBody(c, box, color, true);
    // The square inscribed in a circle measures about 0.707 of its diameter, so 0.68 keeps content
    // just within the rim.
    return Box::around(face.center() + Vec{0, face.h * 0.015}, face.w * 0.68, face.w * 0.68);
}

void roundButton(Canvas& c, Box box, Color color, Sign symbol) {
    sign(c, symbol, roundButton(c, box, color), color);
}

void badge(Canvas& c, Box box, Caption caption, Color color) {
    const double radius = box.shortSide() * 0.45;
    const Vec center = box.center() - Vec{0, radius * 0.03};
    c.glossy(starShape(center, radius * 1.04, 12, 0.82, 0.1), color,
             {.outline = radius * 0.04, .shadow = radius * 0.05});
    c.stroke(circle(center, radius * 0.72), kWhite.alpha(0.7), radius * 0.035);
    lettering(c, caption, Box::around(center, radius * 1.5, radius * 1.1), letteringOn(color));
}

void speechBubble(Canvas& c, Box box, Vec tip, Color edge) {
    const Box body = aboveShadow(box, 3).inset(3);
    const double half = std::min(body.shortSide() * 0.22, 26.0);
    // Keeps the tail's root well inside the body, away from the rounded corners. The root is the
    // point of this smaller box nearest to the tip, so a tip inside it would leave the tail
    // without a direction.
    const Box roots = body.inset(std::min(half * 2, body.shortSide() / 2));
    const Vec root{std::clamp(tip.x, roots.x, roots.right()), std::clamp(tip.y, roots.y, roots.bottom())};
    const Vec side = (tip - root).unit().normal() * half * 1.6;
    // The tail joins the body before anything is painted, so shadow, fill and edge treat them as
    // one shape.
    const Path shape = rect(body, 34) + polygon({root - side, tip, root + side}, 5);
    c.shadow(shape, 4);
    c.outlined(shape, vertical({kWhite, edge.lighter(0.88)}), edge, 3.5);
}

void sunburst(Canvas& c, Vec center, double radius, Color color, int rays) {
    Path beams;
    // Each ray fills half of its step: 14 rays start about 25.7 degrees apart and are half as
    // wide. Their colour has faded out at 0.97 of the radius, before the straight outer ends could
    // show.
    for (int i = 0; i < rays; ++i)
        beams +=
            polygon({center, center + polar(radius, 360.0 * i / rays), center + polar(radius, 360 * (i + 0.5) / rays)});
    c.soft(beams, radial(center, radius * 0.97, {color.lighter(0.6), color.alpha(0.65), color.alpha(0)}), 1.2);
    c.fill(circle(center, radius * 0.65), outward({kWhite.alpha(0.95), color.alpha(0.45), color.alpha(0)}));
}

void fitInto(Canvas& c, Box box, const std::function<void(Canvas&)>& draw) {
    // A small trial finds the extent, and the real drawing then stays as sharp as any other.
    constexpr double kTrialScale = 0.5;
    // This canvas reaches 250 from its centre, which at half scale is the 500 that a drawing may
    // use. It shares the language, so that captions take up the same space in both runs.
    Canvas trial(500, 500, c.language());
    trial.at(trial.center(), kTrialScale, [&] { draw(trial); });
    const Box ink = trial.inkBounds();
    const double scale = std::min(box.w / ink.w, box.h / ink.h);
    // `draw` runs a second time here, so it must draw the same both times. Trial ink of 100 by 200
    // in a box of 50 by 50 gives a scale of 0.25, hence 0.125 for the real drawing. The shift
    // makes up for ink that is off the origin.
    c.at(box.center() - (ink.center() - trial.center()) * scale, scale * kTrialScale, [&] { draw(c); });
}

} // namespace art
