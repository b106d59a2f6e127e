#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace art {

using Surface = std::shared_ptr<cairo_surface_t>;
using Context = std::shared_ptr<cairo_t>;

Surface makeSurface(cairo_format_t format, int width, int height);
Context makeContext(const Surface& surface);

/// Blurs every byte channel of an image surface, with `sigma` as the standard deviation.
void blurSurface(cairo_surface_t* surface, double sigma);

/// The coverage of a rectangle of a canvas's pixels: what soft shadows and glows are made of.
class Mask final {
public:
    /// `draw` gets a context in the canvas's pixel coordinates.
    Mask(cairo_rectangle_int_t area, const std::function<void(cairo_t*)>& draw);

    void blur(double sigma) { blurSurface(m_surface.get(), sigma); }
    void invert() { levels(1, 0); }
    /// Coverage `low` becomes none and `high` becomes full.
    void levels(double low, double high);
    /// Paints the context's source through the mask.
    void apply(cairo_t* context, double dx = 0, double dy = 0) const;

private:
    cairo_rectangle_int_t m_area;
    Surface m_surface;
};

} // namespace art
