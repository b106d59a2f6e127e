#pragma once

#include "Classes/shop/CurrencyDialog.h"

/// The coin dialog (Rukou: "entrance"): three exchanges of diamonds for coins.
class AddGoldRukouDialog final : public CurrencyDialog {
public:
    AddGoldRukouDialog();

    void addGoldForDiamond(int row);

private:
    void onEnterStage() override;
    void addExchangeRow(int row);
};
