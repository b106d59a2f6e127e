#pragma once

#include "art/core/Canvas.h"

#include <string>
#include <string_view>

namespace art {

/// Words for a picture; `\n` breaks a line. Numbers and signs need only the first.
struct Caption {
    constexpr Caption(const char* everywhere) : english(everywhere), chinese(everywhere) {}
    constexpr Caption(std::string_view inEnglish, std::string_view inChinese)
        : english(inEnglish), chinese(inChinese) {}
    /// Refers to the string, which has to outlive the caption.
    Caption(const std::string& everywhere) : english(everywhere), chinese(everywhere) {}

    constexpr std::string_view in(Language language) const { return language == Language::Chinese ? chinese : english; }

    std::string_view english;
    std::string_view chinese;
};

enum class Align { Left, Center, Right };

struct Outline {
    Path path;          ///< The first baseline starts at the origin.
    double advance = 0; ///< The width that the text takes in a line.
};

Outline textOutline(std::string_view text, double fontSize, Align align = Align::Center);

/// Plain words, as large as the box allows: its height is the font size of one line.
void label(Canvas& c, Caption caption, Box box, const Paint& paint = kPlum, Align align = Align::Center);

/// How `lettering` dresses its words. Widths are fractions of the font size.
struct Lettering {
    Color color = kWhite;
    Color edge = kBerry;
    double edgeWidth = 0.11;
    double halo = 0; ///< A white border around the edge, for words that stand on a busy picture.
    double arch = 0; ///< How many pixels the middle is raised above the ends.
    Align align = Align::Center;
};

/// Plump, outlined candy letters that stay inside the box, border and all.
void lettering(Canvas& c, Caption caption, Box box, const Lettering& style = {});
/// Where `lettering` would put the letters themselves, without their edge; an arch is left out.
Box letteringBounds(const Canvas& c, Caption caption, Box box, const Lettering& style = {});
/// The same finish for outlines that are already in place.
void candy(Canvas& c, const Path& letters, double fontSize, const Lettering& style);

} // namespace art
