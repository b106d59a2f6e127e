/*
 * Lays text out and draws it in two ways. `TextLabel` has the whole text rendered into a texture
 * of its own, while `GlyphLabel` places a piece of the font's page for each character. Changes of
 * text, alignment, font size or box go through `layOut`, which also sets the node's size; colour
 * is read at drawing and needs no new layout.
 */
#include "engine/scene/Label.h"

#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

} // namespace

Label::Label() {
    Node::setAnchor({0.5f, 0.5f});
}

void Label::setText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Label::setAlignment(Align horizontal, Align vertical) {
    m_alignment = {shareBefore(horizontal), shareBefore(vertical)};
    layOut();
}

TextLabel::TextLabel(std::string text, std::string font, float fontSize)
    : m_font(std::move(font)), m_fontSize(fontSize) {
    // Called here and not in the base constructor, because it runs `layOut`, which is pure there
    // and reads the font and size set above.
    setText(std::move(text));
}

void TextLabel::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    layOut();
}

void TextLabel::setBox(Size box) {
    m_box = box;
    layOut();
}

void TextLabel::layOut() {
    m_rendered = Frame::whole(std::make_shared<Texture>(renderText(
        text(), m_font, static_cast<int>(std::lround(m_fontSize)), static_cast<int>(m_box.width), alignment().x)));
    const Size natural = m_rendered.size();
    setSize({m_box.width > 0 ? m_box.width : natural.width, m_box.height > 0 ? m_box.height : natural.height});
}

void TextLabel::draw(Renderer& renderer, const Transform& toTarget) {
    const Size natural = m_rendered.size();
    // The node's y points up, hence the `1 -`. Text of 120 by 40 in a 200 by 100 box, centred and
    // at the top, starts at (80 * 0.5, 60 * 1) = (40, 60).
    const Vec2 origin((width() - natural.width) * alignment().x, (height() - natural.height) * (1 - alignment().y));
    renderer.picture(toTarget, {origin, natural}, m_rendered.rect, {m_rendered.texture, color()});
}

GlyphLabel::GlyphLabel(std::string text, GlyphFont font) : m_font(std::move(font)) {
    setText(std::move(text));
}

void GlyphLabel::layOut() {
    struct Line {
        std::vector<const GlyphFont::Glyph*> glyphs;
        float width = 0;
    };
    // One line from the start, as `max` below needs at least one.
    std::vector<Line> lines(1);
    for (const char32_t character : decodeUtf8(text())) {
        if (character == '\n') {
            lines.emplace_back();
        } else if (const auto found = m_font.glyphs.find(character); found != m_font.glyphs.end()) {
            lines.back().glyphs.push_back(&found->second);
            lines.back().width += found->second.advance;
        }
    }
    // The widest line sets the box, so no line can be aligned before all are measured.
    setSize({std::ranges::max(lines, {}, &Line::width).width, m_font.lineHeight * static_cast<float>(lines.size())});

    m_placed.clear();
    float top = height();
    for (const Line& line : lines) {
        float pen = (width() - line.width) * alignment().x;
        for (const auto* glyph : line.glyphs) {
            // The offset runs down from the line's top. With the top at 40, an offset of 3 and a
            // height of 12, the glyph's bottom is at 25.
            const Vec2 origin(pen + glyph->offset.x, top - glyph->offset.y - glyph->rect.height);
            m_placed.push_back({glyph->rect, {origin, glyph->rect.size()}});
            pen += glyph->advance;
        }
        top -= m_font.lineHeight;
    }
}

void GlyphLabel::draw(Renderer& renderer, const Transform& toTarget) {
    for (const Placed& glyph : m_placed)
        renderer.picture(toTarget, glyph.target, glyph.source, {m_font.page.texture, color()});
}

} // namespace engine
