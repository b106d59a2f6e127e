#pragma once

#include "art/core/Paint.h"
#include "art/core/Palette.h"
#include "art/core/Path.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace art {

enum class Language { English, Chinese };

/// How `Canvas::glossy` finishes an object.
struct Gloss {
    double outline = 2.5;      ///< Width, outside the shape.
    double shadow = 0;         ///< How far a soft shadow falls.
    double shine = 0.6;        ///< 0 is matt, as for cloth and skin.
    double depth = 0;          ///< Width of the rounded edge; 0 suits it to the shape's size.
    std::optional<Paint> body; ///< In place of the usual gradient.
};

enum class Blend { Normal, Atop, Behind, Erase, Multiply, Screen, Overlay, Add };

/// What `Canvas::layer` does to everything drawn in it, taken as one silhouette.
struct Layer {
    double opacity = 1;
    double outline = 0; ///< A sticker's border.
    Color outlineColor = kWhite;
    double shadow = 0; ///< How far a soft shadow falls.
    double glow = 0;
    Color glowColor = kWhite;
    double blur = 0;
    Blend blend = Blend::Normal;
};

/// A transparent picture to draw on. Light falls from the upper left however the drawing is turned.
class Canvas final {
public:
    using Drawing = std::function<void()>;

    Canvas(int width, int height, Language language = Language::English);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Box box() const { return {0, 0, m_width, m_height}; }
    Vec center() const { return box().center(); }
    Language language() const { return m_language; }

    /// Covers everything that is not clipped away.
    void paint(const Paint& paint);
    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width);
    /// Stitches; with a `dash` of 0, dots.
    void dashed(const Path& path, const Paint& paint, double width, double dash, double gap);
    /// A fill with a border outside it, so that a union has one border.
    void outlined(const Path& path, const Paint& paint, Color border, double width = 2.5);
    void erase(const Path& path);

    /// A blurred fill: glows, blushes, folds.
    void soft(const Path& path, const Paint& paint, double blur);
    /// The soft shadow that `path` casts; draw it first.
    void shadow(const Path& path, double distance = 6, double opacity = 0.3);
    /// Colours the inside of the edge. An offset of (-4, -4) colours the lower right edge.
    void innerShade(const Path& path, Color color, double blur, Vec offset = {});
    /// The house style in one call: shadow, darker outline, gradient, rounded edge and highlight.
    void glossy(const Path& path, Color color, const Gloss& gloss = {});
    /// A glossy cord, handle or rail along `spine`.
    void rod(const Path& spine, Color color, double width, double outline = 2);

    /// Draws with the origin moved to `origin`, then scaled and turned.
    void at(Vec origin, const Drawing& draw) { at(origin, 1, 0, draw); }
    void at(Vec origin, double scale, const Drawing& draw) { at(origin, scale, 0, draw); }
    void at(Vec origin, double scale, double degrees, const Drawing& draw);
    void stretched(Vec origin, double across, double down, const Drawing& draw);
    /// Draws twice: as given, and mirrored.
    void bothSides(double axisX, const Drawing& draw);
    void clip(const Path& path, const Drawing& draw);
    void layer(const Layer& effects, const Drawing& draw);
    /// Repeats a motif, drawn about the origin, in staggered rows inside `area`.
    void pattern(const Path& area, Vec spacing, const Drawing& motif);
    /// Draws another canvas, stretched to `where`.
    void draw(const Canvas& picture, Box where);

    /// The smallest box of pixels that holds everything drawn.
    Box inkBounds() const;
    /// Replaces every pixel by `change(x, y, colour)`.
    void mapPixels(const std::function<Color(int, int, Color)>& change);
    Color pixel(int x, int y) const;
    cairo_surface_t* surface() const { return m_surface.get(); }
    /// Throws if a drawing call has failed, as after a scale of zero.
    void check() const;

private:
    cairo_t* context() const { return m_context.get(); }
    void setPaint(const Paint& paint, const Path& shape);
    void highlight(const Path& path, double inset, double strength);
    double pixelsPerUnit() const;
    std::span<std::uint32_t> pixels() const;

    int m_width;
    int m_height;
    Language m_language;
    std::shared_ptr<cairo_surface_t> m_surface;
    std::shared_ptr<cairo_t> m_context;
};

} // namespace art
