#pragma once

#include "Classes/shop/ShopDialog.h"

/// The plainer exchange of diamonds for coins, with two buttons.
class AddGoldDialog final : public ShopDialog {
public:
    AddGoldDialog();

private:
    void exchange(int diamonds);
};
