/*
 * Draws a string as a row of sprites, each showing one cell of a glyph strip. `initLabel` must
 * store the strip and its cell size before `setString`, which first fits the number of sprites to
 * the text and then gives each one its frame, place and tint. Sprites are kept from one text to
 * the next, so only a change of length adds or removes some.
 */
#include "Classes/guiTwo/vktUILabel.h"

#include "Classes/mycode/Tools.h"

namespace {

/// How much of a length lies before the origin.
int leadOf(int length, Align alignment) {
    return alignment == Align::Start ? 0 : alignment == Align::Center ? length / 2 : length;
}

} // namespace

vktUILabel* vktUILabel::create(const std::string& frameName, int cellWidth, int cellHeight, int startChar) {
    return create(vkt_GetSpriteFrame(frameName), cellWidth, cellHeight, startChar);
}

vktUILabel* vktUILabel::create(Frame frame, int cellWidth, int cellHeight, int startChar) {
    auto* label = make<vktUILabel>();
    label->initLabel(std::move(frame), cellWidth, cellHeight, startChar);
    return label;
}

void vktUILabel::initLabel(Frame frame, int cellWidth, int cellHeight, int startChar) {
    m_glyphFrame = std::move(frame);
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_startChar = startChar;
}

void vktUILabel::setString(std::string_view text) {
    setGlyphCount(text.size());
    const int textWidth = m_cellWidth * static_cast<int>(text.size());
    setSize({textWidth, m_cellHeight});

    const int halfHeight = m_cellHeight / 2;
    const int y = leadOf(2 * halfHeight, m_verticalAlignment) - halfHeight;
    // Sprites are placed by their centres, hence the half cell: three centred cells of width 20
    // start at 10 - 30 = -20 and go on to 0 and 20.
    int x = m_cellWidth / 2 - leadOf(textWidth, m_horizontalAlignment);
    for (std::size_t i = 0; i < text.size(); ++i, x += m_cellWidth) {
        m_glyphs[i]->setFrame(glyphOf(static_cast<unsigned char>(text[i])));
        m_glyphs[i]->setPosition(Vec2(x, y));
        m_glyphs[i]->setTint(tint());
    }
}

void vktUILabel::setColor(Rgb color) {
    // Calls the base method by name, since this class's `setTint` calls `setColor` and would
    // recurse without end.
    Node::setTint(color);
    for (Sprite* glyph : m_glyphs)
        glyph->setTint(color);
}

Frame vktUILabel::glyphOf(unsigned char character) const {
    const Rect& strip = m_glyphFrame.rect;
    // With cells of width 20 and a start character of 48, character 51 is cut 60 to the right of
    // the strip's left edge.
    const Rect cell(strip.origin() + Vec2(m_cellWidth * (character - m_startChar), 0), {m_cellWidth, m_cellHeight});
    if (cell.x < strip.x || cell.maxX() > strip.maxX())
        return {};
    return {m_glyphFrame.texture, cell, m_glyphFrame.name};
}

void vktUILabel::setGlyphCount(std::size_t count) {
    for (; m_glyphs.size() > count; m_glyphs.pop_back())
        m_glyphs.back()->remove();
    while (m_glyphs.size() < count)
        m_glyphs.push_back(add(make<Sprite>()));
}
