#pragma once

#include "Classes/shop/ShopDialog.h"

/// Sells empty colour tubes (Sg, shiguan) for coins.
class AddSgDialog final : public ShopDialog {
public:
    AddSgDialog();

private:
    void buy(int tubes, int coins);

    /// Shows, and keeps in its tag, the tubes bought since the dialog opened.
    Label* m_boughtLabel = nullptr;
};
