#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

/// Invites the player to rate the game. Unlike the home menu's prompt it stores nothing.
class CRateDialog final : public SparkleDialog {
public:
    CRateDialog();
    ~CRateDialog() override;
};
