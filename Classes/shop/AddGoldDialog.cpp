/*
 * Shows the rate of one diamond to `kCoinsPerDiamond` coins and lets the player exchange one or
 * ten diamonds. Both buttons lead to `exchange`, which adds the coins only once the diamonds have
 * been taken.
 */
#include "Classes/shop/AddGoldDialog.h"

#include "Classes/mycode/Tools.h"
#include "Classes/shop/AddZsDialog.h"
#include "Classes/shop/CurrencyPictures.h"

AddGoldDialog::AddGoldDialog() : ShopDialog("duihuan/jinbi/tankuang_duihuan_1_1.png") {
    addPicture("tankuang_duihuan_1_2.png", 0, 155);
    Sprite* bar = addPicture("duihuan/jinbi/tankuang_duihuan_1_3.png", 0, 20);
    const Vec2 middle = perVec2Center(bar);
    addAmountBeside(*addSprite(bar, "renwu/tankuang_renwu_2_2_1.png", middle + Vec2(-105, 0)),
                    "number/shouye_3_4_3.png", 1, 5);
    addSprite(bar, "duihuan/jinbi/tankuang_1_1.png", middle + Vec2(-15, 0));
    addAmountBeside(*addSprite(bar, "renwu/tankuang_renwu_2_2_3.png", middle + Vec2(40, 0)), "number/mf_td_1.png",
                    kCoinsPerDiamond, 5);

    constexpr const char* kButton = "common/jiesuan_2_1_6.png";
    addCaptionedButton(kButton, "tankuang_duihuanjinbi_2.png", {135, -120}, [this] { exchange(1); });
    addCaptionedButton(kButton, "tankuang_duihuanjinbi_1.png", {-135, -120}, [this] { exchange(10); });
}

// Ten diamonds give 10 * 200 = 2000 coins. Neither outcome hides this dialog: when diamonds are
// short, the diamond dialog opens over it, and the player can try again afterwards.
void AddGoldDialog::exchange(int diamonds) {
    if (!spend({Currency::Diamonds, diamonds})) {
        vkt_PlayEffect(kErrorSound);
        make<AddZsDialog>()->showOverDialog(this);
        return;
    }
    vkt_PlayEffect(kRewardSound);
    credit(Currency::Coins, diamonds * kCoinsPerDiamond);
}
