#pragma once

#include "Classes/shop/ShopDialog.h"

/// Opens the dialog in which the player gets more of `currency`. A null parent is the running scene.
void openCurrencyDialog(Currency currency, Node* parent = nullptr, Callback onHide = {});

/// What the coin and the diamond dialog share: the balance, the reward that flies into it, and the hide call.
class CurrencyDialog : public ShopDialog {
public:
    /// Run when the player closes the dialog with its close button.
    const Callback& getHideCall() const { return m_hideCall; }
    void setHideCall(Callback callback) { m_hideCall = std::move(callback); }

    /// The fly-in: a glow at `from` and, when `many`, icons that fly from `mid` to `to`; all in the panel's space.
    void showAni(Vec2 from, Vec2 mid, Vec2 to, bool many, Node& panel);

protected:
    struct OfferPictures {
        std::string goods;
        float goodsHeight;
        const char* timesSign;
    };

    CurrencyDialog(Currency currency, const char* panelPicture, Vec2 closeAt);

    void addBalanceBar(float height);
    /// An offer's bar with its pictures and its amount, still without a button.
    Node* addOfferRow(float height, const OfferPictures& pictures, int amount);
    void showBalance();

private:
    void onCloseButton() override;

    Currency m_currency;
    Callback m_hideCall;
    Label* m_counter = nullptr;
};
