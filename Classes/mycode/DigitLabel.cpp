/*
 * Cuts picture strips into glyph fonts and makes labels that show numbers or text in them.
 */
#include "Classes/mycode/DigitLabel.h"

#include "Classes/mycode/Tools.h"

GlyphFont digitFont(const std::string& image, int glyphCount, char first) {
    const Size size = vkt_GetSpriteFrame(image).size();
    // The division drops the remainder: a strip 105 wide with ten glyphs gets cells 10 wide.
    return cellFont(image, static_cast<int>(size.width) / glyphCount, static_cast<int>(size.height), first);
}

GlyphFont cellFont(const std::string& image, int cellWidth, int cellHeight, char first) {
    return GlyphFont::fromStrip(vkt_GetSpriteFrame(image), cellWidth, cellHeight, first);
}

GlyphLabel* createDigitLabel(const std::string& image, int number) {
    return make<GlyphLabel>(toStr(number), digitFont(image));
}

GlyphLabel* createDigitLabel(const std::string& image, std::string text, int glyphCount, char first) {
    return make<GlyphLabel>(std::move(text), digitFont(image, glyphCount, first));
}

NumberLabel::NumberLabel(GlyphFont font, int number) : GlyphLabel(toStr(number), std::move(font)) {
    // The base class receives only the text, so the tag that number() reads is set separately,
    // here and in setNumber.
    setTag(number);
}

void NumberLabel::setNumber(int number) {
    setTag(number);
    setText(toStr(number));
}
