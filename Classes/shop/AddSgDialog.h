#pragma once

#include "Classes/mycode/DigitLabel.h"
#include "Classes/shop/ShopDialog.h"

/// Sells empty colour tubes (Sg, shiguan) for coins.
class AddSgDialog final : public ShopDialog {
public:
    AddSgDialog();

private:
    void buy(int tubes, int coins);

    /// The tubes bought since the dialog opened.
    NumberLabel* m_boughtLabel = nullptr;
};
