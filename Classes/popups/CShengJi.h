#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

/// A level-up (ShengJi) as a board: the old and the new level, and a button that sends a banner across the screen.
/// Make it once the progress model has the new level.
class CShengJi final : public SparkleDialog {
public:
    CShengJi();

private:
    void onUpBtn();
};
