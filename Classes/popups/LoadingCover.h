#pragma once

#include "Classes/mycode/Prelude.h"

/// huanFx: "changing the hairstyle".
inline constexpr const char* kLoadingCoverName = "huanFxLayer";
inline constexpr int kLoadingCoverZ = 3001;

/// The picture that hides a screen while the next one is made ready. Touches pass through it.
void addLoadingCover(Node& parent, int z = kLoadingCoverZ);

/// On a tall screen, scales a full-screen picture to the window's height.
void fillTallScreen(Node& picture);
