#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

enum class Align { Start, Center, End };

/// UTF-8 text, anchored at its centre, in the colour of its tint. Its size follows the text.
class Label : public Node {
public:
    std::string text() const override { return m_text; }
    void setText(std::string text);
    /// Start is left, and top.
    void setAlignment(Align horizontal, Align vertical = Align::Start);

protected:
    Label();
    virtual void layOut() = 0;
    /// The share of the spare room that lies before the text.
    Vec2 alignment() const { return m_alignment; }

private:
    std::string m_text;
    Vec2 m_alignment{0, 0};
};

/// Text in a TrueType font. A font that is not among the assets is a system font: the installed ones stand in.
class TextLabel : public Label {
public:
    TextLabel(std::string text, std::string font, float fontSize);

    void setFontSize(float fontSize);
    /// Wraps at the width. A side of 0 follows the text.
    void setBox(Size box);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    std::string m_font;
    float m_fontSize;
    Size m_box;
    Frame m_rendered;
};

struct GlyphFont {
    struct Glyph {
        Rect rect;
        /// From the pen, at the top of the line, to the glyph's top left; y down.
        Vec2 offset{0, 0};
        float advance = 0;
    };

    Frame page;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;

    /// A text `.fnt` file. A missing or damaged one is logged and has no glyphs.
    static GlyphFont load(const std::string& fntFile);
    /// A strip of equal cells for consecutive characters.
    static GlyphFont fromStrip(Frame strip, int cellWidth, int cellHeight, char first);
};

/// Text in a bitmap font or a character map. Characters that the font lacks are skipped.
class GlyphLabel : public Label {
public:
    GlyphLabel(std::string text, GlyphFont font);

    std::string picture() const override { return m_font.page.name; }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct Placed {
        Rect source;
        Rect target;
    };

    GlyphFont m_font;
    std::vector<Placed> m_placed;
};

} // namespace engine
