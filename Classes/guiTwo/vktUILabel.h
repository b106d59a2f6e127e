#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

/// A text of one sprite for each byte, cut from a strip of equal cells and aligned to the node's origin.
class vktUILabel final : public Node {
public:
    static vktUILabel* create(const std::string& frameName, int cellWidth, int cellHeight, int startChar);
    static vktUILabel* create(Frame frame, int cellWidth, int cellHeight, int startChar);

    void initLabel(Frame frame, int cellWidth, int cellHeight, int startChar);
    /// A character that the strip lacks leaves a gap.
    void setString(std::string_view text);
    /// Colours every glyph, also those of later texts.
    void setColor(Rgb color);
    void setTint(Rgb tint) override { setColor(tint); }

    // For the next `setString`. Start is left, and top.
    void setHorizontalAlignment(Align alignment) { m_horizontalAlignment = alignment; }
    void setVerticalAlignment(Align alignment) { m_verticalAlignment = alignment; }

private:
    Frame glyphOf(unsigned char character) const;
    void setGlyphCount(std::size_t count);

    Frame m_glyphFrame;
    std::vector<Sprite*> m_glyphs;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_startChar = 0;
    Align m_horizontalAlignment = Align::Center;
    Align m_verticalAlignment = Align::Center;
};
