#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// A counter that shows the integer stored under a key, and shows it anew at each notification of that name.
class CGoldCountLabel final : public Node {
public:
    /// An empty icon name gives no icon. `scale` shifts the number to the right; it scales nothing.
    static CGoldCountLabel* create(const std::string& iconImage, const std::string& backgroundImage,
                                   const std::string& charMapImage, int itemWidth, int itemHeight, char startChar,
                                   std::string key, float scale);
    CGoldCountLabel(const std::string& iconImage, const std::string& backgroundImage, GlyphFont font, std::string key,
                    float scale);

    void upgold();
    GlyphLabel* getLabel() const { return m_numberLabel; }

private:
    std::string m_boundKey;
    GlyphLabel* m_numberLabel;
};
