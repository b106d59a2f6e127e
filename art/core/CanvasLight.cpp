// The parts of Canvas that model light: shadows, shading, gloss and layer effects.
#include "art/core/Canvas.h"

#include "art/core/Mask.h"
#include "art/core/Shapes.h"
#include "art/core/Trace.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

// With y running down, shadows fall down and a little to the right.
constexpr Vec kShadowDirection{0.3, 0.85};
constexpr double kShadowSoftness = 0.6;
constexpr double kLayerShadowOpacity = 0.32;

/// In the order of `Blend`.
constexpr std::array kOperators{CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_ATOP,     CAIRO_OPERATOR_DEST_OVER,
                                CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_MULTIPLY, CAIRO_OPERATOR_SCREEN,
                                CAIRO_OPERATOR_OVERLAY,  CAIRO_OPERATOR_ADD};

// Takes the path through the context's current matrix, because masks are laid out in canvas pixels
// whatever transform is in force.
Path inPixels(cairo_t* context, const Path& path) {
    return path.mapped([&](Vec p) {
        cairo_user_to_device(context, &p.x, &p.y);
        return p;
    });
}

// The spare pixels make up for rounding down: x 10.5 and width 20 with margin 3 grow to 5.5 and
// 30, and give 5 and 32, past the right edge at 35.5.
cairo_rectangle_int_t pixelArea(Box box, double margin) {
    const Box grown = box.inset(-std::ceil(margin) - 2);
    return {static_cast<int>(std::floor(grown.x)), static_cast<int>(std::floor(grown.y)), static_cast<int>(grown.w) + 2,
            static_cast<int>(grown.h) + 2};
}

/// `shape`, `sigma` and `margin` are in pixels.
Mask blurredShape(const Path& shape, double sigma, double margin = 0) {
    // Three sigma leaves an empty border to fade into. The blur repeats the end values of a line,
    // so ink at the edge would smear.
    Mask mask(pixelArea(shape.bounds(), 3 * sigma + margin), [&](cairo_t* context) {
        trace(context, shape);
        cairo_fill(context);
    });
    mask.blur(sigma);
    return mask;
}

/// The silhouette of a picture, grown by `spread` pixels.
Mask silhouette(const Canvas& picture, double spread, double margin) {
    return {pixelArea(picture.inkBounds(), spread + margin), [&](cairo_t* context) {
                cairo_mask_surface(context, picture.surface(), 0, 0);
                constexpr int kDirections = 20;
                for (int i = 0; spread > 0 && i < kDirections; ++i) {
                    const Vec offset = polar(spread, 360.0 * i / kDirections);
                    cairo_save(context);
                    cairo_translate(context, offset.x, offset.y);
                    cairo_mask_surface(context, picture.surface(), 0, 0);
                    cairo_restore(context);
                }
            }};
}

} // namespace

void Canvas::soft(const Path& path, const Paint& paint, double blur) {
    // The source is set before the mask goes to pixel coordinates, since cairo fixes a source to
    // the matrix in force when it is set.
    setPaint(paint, path);
    blurredShape(inPixels(context(), path), blur * pixelsPerUnit()).apply(context());
}

void Canvas::shadow(const Path& path, double distance, double opacity) {
    // Offset and blur both grow with the distance: 10 units at 2 pixels each give a reach of 20,
    // so the shape moves 6 right and 17 down, with sigma 12.
    const double reach = distance * pixelsPerUnit();
    setPaint(kPlum.alpha(opacity), path);
    blurredShape(inPixels(context(), path).moved(kShadowDirection * reach), reach * kShadowSoftness).apply(context());
}

void Canvas::innerShade(const Path& path, Color color, double blur, Vec offset) {
    const double scale = pixelsPerUnit();
    // The extra margin keeps the unmoved path inside the mask. Beyond its rectangle a mask paints
    // nothing, even once inverted, so a strip would stay unshaded.
    Mask outside = blurredShape(inPixels(context(), path).moved(offset * scale), blur * scale, offset.length() * scale);
    outside.invert();
    clip(path, [&] {
        setPaint(color, path);
        outside.apply(context());
    });
}

void Canvas::highlight(const Path& path, double inset, double strength) {
    const Path shape = inPixels(context(), path);
    const Box bounds = shape.bounds();
    const double sigma = inset * pixelsPerUnit();
    // Where a blurred shape is still nearly solid lies a smaller shape with rounder corners.
    Mask core = blurredShape(shape, sigma);
    // A larger sigma makes a gentler slope, so the range narrows to keep the rim crisp: sigma 4
    // gives 0.8 to 0.9, and below about 2.2 the upper end stays at 0.98.
    core.levels(0.8, std::min(0.98, 0.8 + 0.4 / sigma));
    cairo_save(context());
    cairo_identity_matrix(context());
    const Vec start = bounds.at(0.3, 0);
    const Vec reach{bounds.shortSide() * bounds.h / bounds.w * 0.12, bounds.h * 0.5};
    // Tall shapes are lit from the side, others from the top: in pixels, a 40 by 100 box fades
    // over 16 right and 4 down.
    setPaint(linear(start, start + (bounds.h > bounds.w * 1.5 ? Vec{bounds.w * 0.4, bounds.w * 0.1} : reach),
                    {kWhite.alpha(strength), kWhite.alpha(strength * 0.4), kClear}),
             shape);
    core.apply(context());
    cairo_restore(context());
}

void Canvas::glossy(const Path& path, Color color, const Gloss& gloss) {
    const double depth = gloss.depth > 0 ? gloss.depth : std::clamp(path.bounds().shortSide() * 0.09, 1.0, 12.0);
    if (gloss.shadow > 0)
        shadow(path, gloss.shadow, 0.36);
    // The stroke is centred on the edge and the fill goes over its inner half, so twice the width
    // leaves `outline` showing outside.
    if (gloss.outline > 0)
        stroke(path, color.darker(0.42), 2 * gloss.outline);
    fill(path, gloss.body.value_or(vertical({color.lighter(0.22), color, color.darker(0.08)})));
    // Each shade falls on the side its offset points away from: the dark one along the lower
    // right, the light one along the upper left.
    innerShade(path, color.darker(0.3).alpha(0.6), depth * 0.6, Vec{-0.45, -0.9} * depth);
    innerShade(path, color.lighter(0.7).alpha(0.35 + gloss.shine * 0.5), depth * 0.2, Vec{0.2, 0.35} * depth);
    if (gloss.shine > 0)
        highlight(path, depth * 0.85, gloss.shine);
}

void Canvas::rod(const Path& spine, Color color, double width, double outline) {
    // Picked in pixels and turned into the canvas's units, so the shine stays on the upper left of
    // the picture when the canvas is rotated.
    Vec light = -kShadowDirection - Vec{0.4, 0};
    cairo_device_to_user_distance(context(), &light.x, &light.y);
    light = light.unit() * width;
    stroke(spine, color.darker(0.42), width + 2 * outline);
    stroke(spine, color.darker(0.14), width);
    stroke(spine.moved(light * 0.1), color, width * 0.74);
    stroke(spine.moved(light * 0.2), color.lighter(0.6), width * 0.24);
}

void Canvas::layer(const Layer& effects, const Drawing& draw) {
    const double scale = pixelsPerUnit();
    Canvas sheet(m_width, m_height);
    cairo_matrix_t matrix;
    cairo_get_matrix(context(), &matrix);
    cairo_set_matrix(sheet.context(), &matrix);
    // Until the second swap, whatever `draw` paints on this canvas lands on the sheet, under the
    // same matrix.
    std::swap(m_context, sheet.m_context);
    draw();
    std::swap(m_context, sheet.m_context);
    sheet.check();
    blurSurface(sheet.surface(), effects.blur * scale);

    const auto behind = [&](Color color, double sigma, Vec offset) {
        Mask mask = silhouette(sheet, 0, 3 * sigma);
        mask.blur(sigma);
        sheet.setPaint(color, {});
        mask.apply(sheet.context(), offset.x, offset.y);
    };
    // Each effect goes beneath what is there and takes its silhouette from the sheet so far, so
    // the order matters: a shadow includes the outline, and a glow includes both.
    cairo_set_operator(sheet.context(), CAIRO_OPERATOR_DEST_OVER);
    if (effects.outline > 0) {
        sheet.setPaint(effects.outlineColor, {});
        silhouette(sheet, effects.outline * scale, 0).apply(sheet.context());
    }
    if (const double reach = effects.shadow * scale; reach > 0)
        behind(kPlum.alpha(kLayerShadowOpacity), reach * kShadowSoftness, kShadowDirection * reach);
    for (int pass = 0; pass < 2 && effects.glow > 0; ++pass)
        behind(effects.glowColor, effects.glow * scale / 2, {});

    cairo_save(context());
    // The sheet matches the canvas pixel for pixel, and its drawing has already gone through the
    // matrix.
    cairo_identity_matrix(context());
    cairo_set_operator(context(), kOperators.at(static_cast<size_t>(effects.blend)));
    cairo_set_source_surface(context(), sheet.surface(), 0, 0);
    cairo_paint_with_alpha(context(), effects.opacity);
    cairo_restore(context());
}

} // namespace art
