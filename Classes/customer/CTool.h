#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// A tool of the salon's tool bar. Its tag is its kind.
class CTool final : public Sprite {
public:
    /// The kinds that dye. Only they can take hold of an updo.
    static constexpr int kColorBrushTag = 11;
    static constexpr int kGradientCombTag = 15;

    using Sprite::Sprite;
    static CTool* create(const std::string& frameName);

    Vec2 m_tipOffset{0, 0}; ///< from the tool's position to where it acts
    Vec2 m_homePos{0, 0};   ///< its resting place in the tool bar
};
