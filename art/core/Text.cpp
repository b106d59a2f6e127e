/*
 * Shapes words with Pango, takes their outlines from cairo and paints them on a canvas. Outlines
 * are made at one large size with the baseline at y = 0, then scaled and moved into a box. Plain
 * labels are filled at once, while candy letters may be bent into an arch first and are then built
 * up in layers. The fonts are opened on first use and shared by all threads behind a lock.
 */
#include "art/core/Text.h"

#include "art/core/Mask.h"
#include "art/core/Shapes.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

constexpr std::array kFamilies{"Quicksand", "WenQuanYi Micro Hei"};
constexpr double kShapingSize = 200; // Shaped large and scaled down, so that nothing snaps to pixels.
constexpr double kCapHeight = 0.7;
constexpr double kTailDepth = 0.19;
constexpr double kPlumpness = 0.022;
constexpr double kRelief = 0.06;

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

Owned<PangoContext> openFonts() {
    const Owned<PangoFontMap> fonts(pango_cairo_font_map_new(), g_object_unref);
    // Checked up front because Pango would otherwise quietly substitute another font.
    for (const char* family : kFamilies)
        if (pango_font_map_get_family(fonts.get(), family) == nullptr)
            throw std::runtime_error(std::string("the font ") + family + " is not installed");
    Owned<PangoContext> context(pango_font_map_create_context(fonts.get()), g_object_unref);
    PangoFontDescription* font = pango_font_description_new();
    // The order matters: the second family serves characters that the first one lacks.
    pango_font_description_set_family(font, (std::string(kFamilies[0]) + ',' + kFamilies[1]).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);
    // Fixed, since Pango would otherwise take the language from the machine's locale.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

Path currentPath(cairo_t* context) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> copy(cairo_copy_path(context),
                                                                            cairo_path_destroy);
    const std::span data(copy->data, static_cast<size_t>(copy->num_data));
    Path path;
    // An element is a header followed by its points, and its length counts both: a curve takes
    // four entries, so the next header is at i + 4.
    for (size_t i = 0; i < data.size(); i += static_cast<size_t>(data[i].header.length)) {
        const auto point = [&](size_t n) { return Vec{data[i + n].point.x, data[i + n].point.y}; };
        const size_t next = i + static_cast<size_t>(data[i].header.length);
        // Cairo adds a move after each closed outline. One that is followed by another move, or by
        // nothing, is dropped, as it would only add an empty outline.
        const bool leadsNowhere = next >= data.size() || data[next].header.type == CAIRO_PATH_MOVE_TO;
        if (data[i].header.type == CAIRO_PATH_MOVE_TO && !leadsNowhere)
            path.moveTo(point(1));
        else if (data[i].header.type == CAIRO_PATH_LINE_TO)
            path.lineTo(point(1));
        else if (data[i].header.type == CAIRO_PATH_CURVE_TO)
            path.curveTo(point(1), point(2), point(3));
        else if (data[i].header.type == CAIRO_PATH_CLOSE_PATH)
            path.close();
    }
    return path;
}

/// Fills every outline by itself, which closes the holes in letters.
void fillSolid(Canvas& c, const Path& letters, Color color) {
    std::vector<Vec> corners;
    const Path flat = letters.flattened(8);
    for (const Path::Step& step : flat.steps()) {
        // Corners are gathered until a close, which paints them and starts afresh. Outlines
        // therefore have to be closed, or their corners would run into the next polygon.
        corners.push_back(step.to);
        if (step.verb == Path::Verb::Close)
            c.fill(polygon(std::exchange(corners, {})), color);
    }
}

struct Placed {
    Path path;
    // The size after fitting, from which `candy` derives its widths.
    double fontSize;
};

/// `border` is the room kept around the letters, as a fraction of the font size.
Placed place(std::string_view text, Box box, Align align, double border) {
    const Path path = textOutline(text, kShapingSize, align).path;
    const Box ink = path.bounds();
    const double room = 2 * border * kShapingSize;
    // The height counts as at least 184, so short words such as "on" do not grow larger than
    // others. A box 46 high without a border allows a scale of 0.25, which is a font size of 50.
    const double scale = std::min(box.w / (ink.w + room), box.h / (std::max(ink.h, kShapingSize * 0.92) + room));
    const Box inner = box.inset(room * scale / 2);

    // Latin words are centred on their capitals as far as the box leaves room for tails. Words without any keep
    // that room too, so that neighbours share a baseline.
    const bool latinLine = std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
    const double middle = latinLine ? -kCapHeight * kShapingSize / 2 : ink.center().y;
    const bool mayHaveTails = latinLine && std::ranges::any_of(text, [](char letter) { return letter >= 'a'; });
    const double foot = std::max(ink.bottom(), mayHaveTails ? kTailDepth * kShapingSize : 0);
    // The baseline, raised if the tails would not fit. With a scale of 0.25 and an inner box from
    // 0 to 46, centring asks for 40.5, but tails of 9.5 allow only 36.5.
    const double y = std::min(inner.center().y - middle * scale, inner.bottom() - foot * scale);
    // 0, 0.5 or 1: the same fraction of the ink's width and of the box's width is brought
    // together.
    const double side = static_cast<int>(align) / 2.0;
    return {path.scaled(scale).moved(inner.at(side, 0).x - ink.at(side, 0).x * scale, y), kShapingSize * scale};
}

} // namespace

Outline textOutline(std::string_view text, double fontSize, Align align) {
    static std::mutex mutex;
    // Held to the end, because the layouts of all threads use the one Pango context. It also
    // covers opening the fonts.
    const std::scoped_lock lock(mutex);
    static const Owned<PangoContext> fonts = openFonts();

    const Owned<PangoLayout> layout(pango_layout_new(fonts.get()), g_object_unref);
    // The length is passed in bytes, so the view needs no terminating zero.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    // In the order of `Align`, whose value is the index.
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments.at(static_cast<size_t>(align)));
    // A surface without bounds, or the far end of a long line would be left out.
    const Context context =
        makeContext({cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy});
    cairo_move_to(context.get(), 0, -pango_units_to_double(pango_layout_get_baseline(layout.get())));
    pango_cairo_layout_path(context.get(), layout.get());
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    const double scale = fontSize / kShapingSize;
    return {currentPath(context.get()).scaled(scale), pango_units_to_double(width) * scale};
}

void label(Canvas& c, Caption caption, Box box, const Paint& paint, Align align) {
    c.fill(place(caption.in(c.language()), box, align, 0).path, paint);
}

void lettering(Canvas& c, Caption caption, Box box, const Lettering& style) {
    // The arch's height is set aside at the top, and the middle of the words rises into it.
    const Box flat{box.x, box.y + style.arch, box.w, box.h - style.arch};
    auto [letters, fontSize] =
        place(caption.in(c.language()), flat, style.align, style.edgeWidth + style.halo + kRelief);
    if (style.arch != 0) {
        letters = letters.flattened().mapped([&](Vec p) {
            // Runs from -1 to 1 across the box. With an arch of 6 the middle rises by 6, a point
            // halfway to the end by 4.5 and the ends not at all.
            const double across = (p.x - box.center().x) / (box.w / 2);
            return p - Vec{0, style.arch * (1 - across * across)};
        });
    }
    candy(c, letters, fontSize, style);
}

Box letteringBounds(const Canvas& c, Caption caption, Box box, const Lettering& style) {
    // The border has to be the same sum as in `lettering`, or the two would scale the words
    // differently.
    return place(caption.in(c.language()), box, style.align, style.edgeWidth + style.halo + kRelief).path.bounds();
}

void candy(Canvas& c, const Path& letters, double fontSize, const Lettering& style) {
    const Path raised = letters.moved(0, -fontSize * kRelief * 0.3);
    const Path base = raised.moved(0, fontSize * kRelief);
    // Doubled because half of a stroke lies inside the letter: at font size 50, a width of 0.11
    // gives a stroke of 11 that shows 5.5 outside.
    const double edge = 2 * fontSize * style.edgeWidth;
    if (style.halo > 0)
        c.stroke(raised + base, kWhite, edge + 2 * fontSize * style.halo);
    if (style.edgeWidth > 0) {
        c.outlined(base, style.edge.darker(0.25), style.edge.darker(0.25), edge / 2);
        c.stroke(raised, style.edge, edge);
        // Has to come before the face, which would otherwise be covered.
        fillSolid(c, raised, style.edge);
    }
    const Paint face = vertical(
        {{0, style.color.lighter(0.7)}, {0.55, style.color}, {1, style.color.mix(style.edge.lighter(0.4), 0.22)}});
    // Chinese strokes lie too close together to be fattened.
    if (c.language() == Language::English)
        c.stroke(raised, face, 2 * fontSize * kPlumpness);
    c.fill(raised, face);
}

} // namespace art
