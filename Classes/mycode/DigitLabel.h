#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// The font of a strip that holds `glyphCount` equal glyphs for consecutive characters.
GlyphFont digitFont(const std::string& image, int glyphCount = 10, char first = '0');

/// The font of a strip whose cells have a given size.
GlyphFont cellFont(const std::string& image, int cellWidth, int cellHeight, char first = '0');

/// A number in a strip of the ten digits, anchored at its centre.
GlyphLabel* createDigitLabel(const std::string& image, int number);

/// Any text in a strip of `glyphCount` glyphs.
GlyphLabel* createDigitLabel(const std::string& image, std::string text, int glyphCount, char first);

/// A label whose tag is the number that it shows.
class NumberLabel final : public GlyphLabel {
public:
    explicit NumberLabel(GlyphFont font, int number = 0);

    int number() const { return tag(); }
    void setNumber(int number);
};
