#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

enum class NeedLevelIconType { Tool = 1, Updo, Color, Gradient };

/// Says which level an item needs, and offers it for a video. What that frees is up to the opener.
class CNeedToolUnlockLevelDialog final : public SparkleDialog {
public:
    CNeedToolUnlockLevelDialog();

    void setNeedLevel(int level);
    /// `index` is a tool's needed level, an updo's style, a colour's place in the table or a gradient's number.
    void setIcon(NeedLevelIconType kind, int index);

    /// Runs once the video has been watched.
    const Callback& getUnlockedCall() const { return m_unlockedCall; }
    void setUnlockedCall(Callback callback) { m_unlockedCall = std::move(callback); }

private:
    Callback m_unlockedCall;
};
