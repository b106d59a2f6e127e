#pragma once

#include "Classes/mycode/Prelude.h"

/// guanbi: "close".
inline constexpr const char* kCloseButtonPicture = "guanbi.png";

/// Adds the round close button at fractions of a panel. It vanishes when tapped, so `onClose` runs once.
void addCloseButton(Node& panel, Vec2 fractions, Callback onClose);
