#pragma once

#include "Classes/shop/ShopDialog.h"

/// Turns all the player's diamonds into coins as it is built (gx: after an update), and shows the result.
class AddZsgxDialog final : public ShopDialog {
public:
    AddZsgxDialog();

private:
    void showResult(int diamonds, int coins);
    void confirm();
};
