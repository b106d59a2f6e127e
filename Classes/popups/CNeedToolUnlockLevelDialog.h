#pragma once

#include "Classes/popups/VideoUnlockDialog.h"

enum class NeedLevelIconType { Tool = 1, Updo, Color, Gradient };

/// Says which level an item needs, and offers it for a video.
class CNeedToolUnlockLevelDialog final : public VideoUnlockDialog {
public:
    CNeedToolUnlockLevelDialog();
    /// Fills and shows one, unless the scene is showing a toast.
    static void open(Node& scene, int level, NeedLevelIconType kind, int index, Callback onUnlocked);

    void setNeedLevel(int level);
    /// `index` is a tool's needed level, an updo's style, a colour's place in the table or a gradient's number.
    void setIcon(NeedLevelIconType kind, int index);
};
