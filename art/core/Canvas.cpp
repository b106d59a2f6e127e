/*
 * Implements drawing on a cairo image surface. A drawing call sets the source from a Paint, traces
 * the Path and lets cairo fill or stroke it, which also clears the path. Placement and clipping
 * nest through cairo's save and restore around a callback, so their effects end with it. The pixel
 * methods go past the context to the surface memory, where colours are premultiplied by alpha. A
 * cairo error stays in the context until `check` turns it into an exception.
 */
#include "art/core/Canvas.h"

#include "art/core/Mask.h"
#include "art/core/Shapes.h"
#include "art/core/Trace.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace art {
namespace {

// Dividing by the alpha byte undoes the premultiplication: 0x80400000 gives red 64 / 128 = 0.5 and
// alpha 128 / 255. Zero alpha returns early to avoid dividing by zero.
Color unpack(std::uint32_t pixel) {
    const double alpha = pixel >> 24U;
    if (alpha == 0)
        return {0, 0, 0, 0};
    return {((pixel >> 16U) & 255U) / alpha, ((pixel >> 8U) & 255U) / alpha, (pixel & 255U) / alpha, alpha / 255};
}

// Clamping keeps each channel at or below alpha, as premultiplied pixels require. Red 0.5 at alpha
// 0.5 gives 0x80400000.
std::uint32_t pack(Color color) {
    const double alpha = std::clamp(color.a, 0.0, 1.0) * 255;
    const auto byte = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha));
    };
    return byte(1) << 24U | byte(color.r) << 16U | byte(color.g) << 8U | byte(color.b);
}

} // namespace

// The context is made from the surface, so m_surface must stay declared before m_context. Both are
// shared pointers: a copied Canvas draws on the same pixels.
Canvas::Canvas(int width, int height, Language language)
    : m_width(width), m_height(height), m_language(language),
      m_surface(makeSurface(CAIRO_FORMAT_ARGB32, width, height)), m_context(makeContext(m_surface)) {}

// Leaves the source set for the next cairo call. `paint` needs at least one stop when solid;
// `shape` matters only to gradients that follow it.
void Canvas::setPaint(const Paint& paint, const Path& shape) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color color = paint.stops.front().color;
        cairo_set_source_rgba(context(), color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* gradient =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.to.x, paint.to.y, paint.radius);
    // A negative position asks for even spacing: three stops fall at 0, 0.5 and 1. The floor of 1
    // avoids dividing by zero for a single stop.
    const double evenStep = 1 / std::max(1.0, static_cast<double>(paint.stops.size()) - 1);
    double even = 0;
    for (const auto& [position, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, position < 0 ? even : position, color.r, color.g, color.b, color.a);
        even += evenStep;
    }
    if (paint.followsShape) {
        const Box bounds = shape.bounds();
        cairo_matrix_t matrix;
        // The matrix maps user space to the gradient's unit square: with x = 100 and w = 50, the
        // point 125 becomes 0.5. The floor of 0.5 keeps a flat path, such as a level line, from
        // dividing by zero.
        cairo_matrix_init_scale(&matrix, 1 / std::max(bounds.w, 0.5), 1 / std::max(bounds.h, 0.5));
        cairo_matrix_translate(&matrix, -bounds.x, -bounds.y);
        cairo_pattern_set_matrix(gradient, &matrix);
    }
    cairo_set_source(context(), gradient);
    // Drops only this function's reference; the context holds its own.
    cairo_pattern_destroy(gradient);
}

void Canvas::paint(const Paint& paint) {
    setPaint(paint, rect(box()));
    cairo_paint(context());
}

void Canvas::fill(const Path& path, const Paint& paint) {
    setPaint(paint, path);
    trace(context(), path);
    cairo_fill(context());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    setPaint(paint, path);
    trace(context(), path);
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

// Dashes persist in the context, so they are switched off afterwards or later strokes would be
// broken too. Cairo rejects negative lengths, and a dash and gap that are both 0.
void Canvas::dashed(const Path& path, const Paint& paint, double width, double dash, double gap) {
    const std::array lengths{dash, gap};
    cairo_set_dash(context(), lengths.data(), lengths.size(), 0);
    stroke(path, paint, width);
    cairo_set_dash(context(), nullptr, 0, 0);
}

void Canvas::outlined(const Path& path, const Paint& paint, Color border, double width) {
    // A stroke straddles the edge, so it is twice as wide and the fill then covers its inner half.
    // Under a translucent paint that half shows through.
    stroke(path, border, 2 * width);
    fill(path, paint);
}

void Canvas::erase(const Path& path) {
    // This operator removes what lies beneath in proportion to the source's alpha; its colour has
    // no effect. OVER must be restored for later drawing.
    cairo_set_operator(context(), CAIRO_OPERATOR_DEST_OUT);
    fill(path, kWhite);
    cairo_set_operator(context(), CAIRO_OPERATOR_OVER);
}

void Canvas::at(Vec origin, double scale, double degrees, const Drawing& draw) {
    stretched(origin, scale, scale, [&] {
        // Runs inside `stretched`, whose restore undoes the rotation as well.
        cairo_rotate(context(), radians(degrees));
        draw();
    });
}

void Canvas::stretched(Vec origin, double across, double down, const Drawing& draw) {
    cairo_save(context());
    cairo_translate(context(), origin.x, origin.y);
    cairo_scale(context(), across, down);
    draw();
    cairo_restore(context());
}

// The mirror sends x to 2 * axisX - x. `draw` runs twice, so any side effects happen twice, and
// the mirrored half lies on top.
void Canvas::bothSides(double axisX, const Drawing& draw) {
    draw();
    stretched({2 * axisX, 0}, -1, 1, draw);
}

void Canvas::clip(const Path& path, const Drawing& draw) {
    cairo_save(context());
    trace(context(), path);
    // Cairo intersects this with the clip already in force, so nested clips can only narrow the
    // area.
    cairo_clip(context());
    draw();
    cairo_restore(context());
}

void Canvas::pattern(const Path& area, Vec spacing, const Drawing& motif) {
    const Box bounds = area.bounds();
    // Counts reach past the edge so that motifs cut by it still appear, with a spare column for
    // the half-step shift of odd rows. An area 100 square with spacing 20 gives rows -3 to 3 and
    // columns -4 to 4. Both spacings must be above zero.
    const int rows = static_cast<int>(bounds.h / 2 / spacing.y) + 1;
    const int columns = static_cast<int>(bounds.w / 2 / spacing.x) + 2;
    clip(area, [&] {
        for (int row = -rows; row <= rows; ++row)
            for (int column = -columns; column <= columns; ++column)
                at(bounds.center() + Vec{(column + (row % 2 == 0 ? 0 : 0.5)) * spacing.x, row * spacing.y}, motif);
    });
}

void Canvas::draw(const Canvas& picture, Box where) {
    stretched({where.x, where.y}, where.w / picture.width(), where.h / picture.height(), [&] {
        cairo_set_source_surface(context(), picture.surface(), 0, 0);
        cairo_paint(context());
    });
}

// Flushing completes pending drawing before memory is read. Whoever writes through the span must
// mark the surface dirty afterwards, as `mapPixels` does.
std::span<std::uint32_t> Canvas::pixels() const {
    cairo_surface_flush(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(m_width) * static_cast<size_t>(m_height)};
}

// Coordinates outside the canvas read as transparent.
Color Canvas::pixel(int x, int y) const {
    const bool inside = x >= 0 && y >= 0 && x < m_width && y < m_height;
    return unpack(inside ? pixels()[static_cast<size_t>(y * m_width + x)] : 0);
}

// Works in place, row by row, so a `change` that reads this canvas sees earlier pixels already
// replaced.
void Canvas::mapPixels(const std::function<Color(int, int, Color)>& change) {
    int index = 0;
    for (std::uint32_t& pixel : pixels()) {
        pixel = pack(change(index % m_width, index / m_width, unpack(pixel)));
        ++index;
    }
    cairo_surface_mark_dirty(surface());
}

Box Canvas::inkBounds() const {
    int left = m_width;
    int top = m_height;
    int right = 0;
    int bottom = 0;
    int index = 0;
    for (const std::uint32_t pixel : pixels()) {
        if (pixel != 0) {
            left = std::min(left, index % m_width);
            right = std::max(right, index % m_width + 1);
            top = std::min(top, index / m_width);
            // Needs no max, since rows are visited from top to bottom. One pixel at (3, 5) gives
            // the box 3, 5, 1, 1; an empty canvas leaves right at 0 and returns an empty box.
            bottom = index / m_width + 1;
        }
        ++index;
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{};
}

double Canvas::pixelsPerUnit() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(context(), &matrix);
    // The root of the determinant averages uneven scales, so 2 by 8 gives 4. Turning does not
    // change it, and abs allows for mirroring.
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

// After a failure cairo ignores further drawing and keeps the error, so one check at the end
// covers the calls before it.
void Canvas::check() const {
    if (const cairo_status_t status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

} // namespace art
