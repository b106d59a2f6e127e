#pragma once

#include "Classes/customer/Dye.h"
#include "Classes/guiTwo/vktUIDialog.h"

inline constexpr const char* kLevelWordPicture = "rw_t_37.png";
inline constexpr const char* kBigLevelDigits = "number/mf_td_9.png";

/// Celebrates a level-up (ShengJi) with a winged badge and what the level brings, and then closes itself.
/// Make it once the progress model has the new level.
class CShengJi2 final : public SparkleDialog {
public:
    CShengJi2();

    static constexpr auto setCarColorScence = dye::setCarColorScence;
    /// Dyes a bottle evenly, without the shading that hair gets.
    static void setCarColor(Image* image, Rgb color, Sprite* sprite) {
        dye::showTinted(image, sprite, dye::flatTint(color));
    }

    /// Runs once, as the dialog begins to fade.
    Callback m_endCallback;

private:
    void shengji_endCallBack();
    void hidiUp() { hide(); }

    Node* m_group;
};
