/*
 * Holds coverage as one byte per pixel over part of a canvas, softens or remaps it, and paints a
 * source through it. A mask is drawn once, on construction, then changed in place, then applied.
 * The same blur serves colour surfaces with four channels; it runs along the rows and then the
 * columns, passing each line through float buffers. Code that changes the bytes flushes the
 * surface first and marks it dirty afterwards, as cairo demands.
 */
#include "art/core/Mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

std::span<std::uint8_t> bytesOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface),
            static_cast<size_t>(cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface))};
}

/// One box blur of a fractional radius along a line whose ends repeat.
void boxBlur(const std::vector<float>& in, std::vector<float>& out, float radius) {
    const int count = static_cast<int>(in.size());
    const int whole = static_cast<int>(radius);
    const float fringe = radius - static_cast<float>(whole);
    const float weight = 1 / (2 * radius + 1);
    const auto at = [&](int i) { return in[static_cast<size_t>(std::clamp(i, 0, count - 1))]; };
    // A running sum of the samples that count in full; the two just beyond count by the fraction.
    // Radius 1.5 takes three samples whole and two by half, hence a weight of 1/4.
    float sum = 0;
    for (int i = -whole; i <= whole; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        const float entering = at(i + whole + 1);
        out[static_cast<size_t>(i)] = (sum + fringe * (at(i - whole - 1) + entering)) * weight;
        sum += entering - at(i - whole);
    }
}

/// Three box blurs are as good as a Gaussian one.
void blurLine(std::span<std::uint8_t> bytes, size_t step, std::vector<float>& line, std::vector<float>& spare,
              float radius) {
    bool uniform = true;
    for (size_t i = 0; i < line.size(); ++i) {
        line[i] = bytes[i * step];
        uniform = uniform && bytes[i * step] == bytes[0];
    }
    // A uniform line would come out as it went in, so empty stretches cost no more than the scan.
    if (uniform)
        return;
    boxBlur(line, spare, radius);
    boxBlur(spare, line, radius);
    boxBlur(line, spare, radius);
    for (size_t i = 0; i < line.size(); ++i)
        bytes[i * step] = static_cast<std::uint8_t>(std::clamp(spare[i] + 0.5F, 0.0F, 255.0F));
}

} // namespace

Surface makeSurface(cairo_format_t format, int width, int height) {
    Surface surface(cairo_image_surface_create(format, width, height), cairo_surface_destroy);
    // cairo reports a failure through the surface's status, not by a null pointer.
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    return surface;
}

Context makeContext(const Surface& surface) {
    Context context(cairo_create(surface.get()), cairo_destroy);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    return context;
}

void blurSurface(cairo_surface_t* surface, double sigma) {
    if (sigma <= 0)
        return;
    // Three boxes of width 2r + 1 add up to a variance of ((2r + 1)^2 - 1) / 4, and setting that
    // to sigma squared gives this r. Sigma 2 gives about 1.56.
    const auto radius = static_cast<float>((std::sqrt(4 * sigma * sigma + 1) - 1) / 2);
    const auto bytes = bytesOf(surface);
    const auto width = static_cast<size_t>(cairo_image_surface_get_width(surface));
    const auto height = static_cast<size_t>(cairo_image_surface_get_height(surface));
    const auto stride = static_cast<size_t>(cairo_image_surface_get_stride(surface));
    const size_t channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;

    std::vector<float> line(width);
    std::vector<float> spare(width);
    for (size_t y = 0; y < height; ++y)
        for (size_t channel = 0; channel < channels; ++channel)
            blurLine(bytes.subspan(y * stride + channel), channels, line, spare, radius);
    line.resize(height);
    spare.resize(height);
    // Steps over single bytes, so that each channel of a pixel gets its own column; the padding at
    // the end of the rows is left out.
    for (size_t x = 0; x < width * channels; ++x)
        blurLine(bytes.subspan(x), stride, line, spare, radius);
    cairo_surface_mark_dirty(surface);
}

Mask::Mask(cairo_rectangle_int_t area, const std::function<void(cairo_t*)>& draw)
    : m_area(area), m_surface(makeSurface(CAIRO_FORMAT_A8, std::max(1, area.width), std::max(1, area.height))) {
    const Context context = makeContext(m_surface);
    // Shifts the drawing so that the area's corner lands on the surface's first pixel.
    cairo_translate(context.get(), -area.x, -area.y);
    draw(context.get());
}

void Mask::levels(double low, double high) {
    std::array<std::uint8_t, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        // With 0.8 and 0.9, coverage 0.85 becomes a half. `low` may exceed `high`: 1 and 0 turn a
        // level v into 1 - v, which is how `invert` works. The two must differ.
        const double level = (static_cast<double>(i) / 255 - low) / (high - low);
        table[i] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(level, 0.0, 1.0)));
    }
    for (std::uint8_t& byte : bytesOf(m_surface.get()))
        byte = table[byte];
    cairo_surface_mark_dirty(m_surface.get());
}

void Mask::apply(cairo_t* context, double dx, double dy) const {
    cairo_save(context);
    cairo_identity_matrix(context);
    cairo_mask_surface(context, m_surface.get(), m_area.x + dx, m_area.y + dy);
    cairo_restore(context);
}

} // namespace art
