#pragma once

#include "Classes/customer/CTool.h"

/// A tool's tag.
enum class ToolKind {
    Foam = 1,
    Shower,
    Dryer,
    Scissors,
    Thinning,
    Growth,
    Straightener,
    WaveIron,
    CurlIron,
    AccessoryBox,
    ColorBrush = CTool::kColorBrushTag,
    UpdoBox,
    Braid,
    ClipBox,
    GradientComb = CTool::kGradientCombTag
};

/// Each of the first three has the number of its tool.
enum class WashStep { Foam = 1, Rinse, Dry, Styling };

// The tags of the tools' children.
inline constexpr int kSprayTag = 1;
inline constexpr int kBladesTag = 2;
inline constexpr int kBrushTipTag = 10;
inline constexpr int kCombTipTag = 14;

inline ToolKind kindOf(const CTool& tool) {
    return static_cast<ToolKind>(tool.tag());
}

constexpr bool isWashTool(ToolKind kind) {
    return kind <= ToolKind::Dryer;
}

constexpr bool worksInTutorial(ToolKind kind) {
    return kind <= ToolKind::Scissors || kind == ToolKind::AccessoryBox;
}
