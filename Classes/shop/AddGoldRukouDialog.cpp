/*
 * Sells coins for diamonds in three rows, all built from one table. A button passes on only its
 * row index, and `addGoldForDiamond` looks up the price and the animation heights again. The
 * balance changes at once, but the number in the bar follows when the fly-in ends. When diamonds
 * are short, the diamond dialog takes this one's place.
 */
#include "Classes/shop/AddGoldRukouDialog.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/CurrencyPictures.h"

#include <array>

namespace {

constexpr float kBalanceHeight = 200;

// `rowHeight` places the bar and also the glow of a purchase, `goodsHeight` shifts the goods from
// the middle of the bar, and `flyInHeight` is where the flying icons appear.
struct Exchange {
    int diamonds;
    const char* goods;
    float rowHeight;
    float goodsHeight;
    float flyInHeight;
};

constexpr std::array<Exchange, 3> kExchanges{{
    {1, "duihuan/jinbi/tankuang_duihuan_1_4.png", 105, -10, 95},
    {5, "duihuan/jinbi/tankuang_duihuan_1_5.png", -42, -5, -35},
    {10, "duihuan/jinbi/tankuang_duihuan_1_6.png", -189, 0, -180},
}};

} // namespace

AddGoldRukouDialog::AddGoldRukouDialog()
    : CurrencyDialog(Currency::Coins, "duihuan/jinbi/tankuang_duihuan_1_2.png", {0.925f, 0.865f}) {
    addPicture("tankuang_goumai_gold.png", 0, 270);
    addBalanceBar(kBalanceHeight);
    for (int row = 0; row < std::ssize(kExchanges); ++row)
        addExchangeRow(row);
}

void AddGoldRukouDialog::addExchangeRow(int row) {
    const Exchange& exchange = kExchanges.at(row);
    Node* bar = addOfferRow(exchange.rowHeight,
                            {exchange.goods, exchange.goodsHeight, "duihuan/jinbi/tankuang_duihuan_1_7.png"},
                            exchange.diamonds * kCoinsPerDiamond);
    Node* button = addButton(bar, "duihuan/zs/tankuang_goumai_1_7.png", perVec2Center(bar) + Vec2(165, 0),
                             [this, row] { addGoldForDiamond(row); });
    button->setTag(row);
    button->add(createDigitLabel("duihuan/zs/tankuang_goumai_1_8.png", toStr(exchange.diamonds), 12, '.'))
        ->setPosition(perVec2(0.35f, 0.5f, button));
    addSprite(button, picturesOf(Currency::Diamonds).dialogIcon, perVec2(0.65f, 0.5f, button))->setScale(0.6f);
}

// The number in the bar dates from the constructor, so it is read again in case the balance has
// changed since.
void AddGoldRukouDialog::onEnterStage() {
    showBalance();
}

void AddGoldRukouDialog::addGoldForDiamond(int row) {
    // A tap while the dialog is hiding must not charge again or open a second diamond dialog.
    if (isHiding())
        return;
    const Exchange& exchange = kExchanges.at(row);
    if (!spend({Currency::Diamonds, exchange.diamonds})) {
        vkt_PlayEffect(kErrorSound);
        setCleanupOnRemove(true);
        hide();
        // Passing the hide call on lets the close button of the diamond dialog still run what the
        // opener of this one asked for.
        openCurrencyDialog(Currency::Diamonds, nullptr, getHideCall());
        return;
    }
    vkt_PlayEffect(kRewardSound);
    credit(Currency::Coins, exchange.diamonds * kCoinsPerDiamond);
    showAni(onPanel(0, exchange.rowHeight), onPanel(-190, exchange.flyInHeight), onPanel(0, kBalanceHeight), true,
            panel());
}
