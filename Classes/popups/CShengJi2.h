#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

inline constexpr const char* kLevelWordPicture = "rw_t_37.png";
inline constexpr const char* kBigLevelDigits = "number/mf_td_9.png";

/// Celebrates a level-up (ShengJi) with a winged badge and what the level brings, and then closes itself.
/// Make it once the progress model has the new level.
class CShengJi2 final : public SparkleDialog {
public:
    CShengJi2();

    /// Runs once, as the dialog begins to fade.
    Callback m_endCallback;

private:
    void shengji_endCallBack();

    Node* m_group;
};
