#pragma once

#include "Classes/customer/CTool.h"
#include "Classes/salon/ToolKind.h"

#include <span>
#include <string>

/// How a tool looks and where it lies on its panel.
struct ToolLayout {
    ToolKind kind;
    int panel;
    const char* picture;
    float across; ///< from the panel's middle
    float height;
    float tipX;
    float tipY;
    bool lockable;
};

/// In the order in which a touch is tried on them.
std::span<const ToolLayout> toolLayouts();

/// Lays the tool on its panel, with its spray, blades or tip, and with a padlock while the player's level is too low.
CTool* addTool(Node& panel, const ToolLayout& layout);

// A wash tool has one picture on its panel and another in the hand.
std::string restingPicture(ToolKind kind);
std::string workingPicture(ToolKind kind);

bool isLocked(const CTool& tool);
/// Nothing is stored: the tool is free for this play only.
void onUnlockTool(CTool& tool);

/// The touchable area reaches a little beyond the picture, to the right and upwards.
bool isTouchOn(const CTool& tool, Vec2 location);

Action flyHome(const CTool& tool);

/// Shows or hides the foam, water or air of a wash tool.
void showSpray(CTool& tool, bool visible);
