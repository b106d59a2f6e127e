#pragma once

#include "Classes/mycode/Prelude.h"

// What the home menu's files share about its nodes.

inline constexpr const char* kLevelButtonPicture = "sy/ys_61_bt_3.png";

/// Under the update gift and under the gift calendar. Xin: "new".
inline constexpr const char* kGiftLayerName = "backLayerForProspectsXin";
/// shouzhi: "finger".
inline constexpr const char* kGuideBlockerName = "shouzhiLayer";

inline constexpr Rgb kDisabledTint{166, 166, 166};

inline constexpr int kGiftDays = 7;

inline constexpr int kWheelZ = 6;
inline constexpr int kSettingsZ = 100;
inline constexpr int kRatingZ = 1000;
inline constexpr int kGuideZ = 1000;
inline constexpr int kGiftZ = 1001;
inline constexpr int kLoadingZ = 1001;
