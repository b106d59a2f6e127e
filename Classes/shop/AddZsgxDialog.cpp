/*
 * Exchanges diamonds for coins in the constructor, before the player has answered anything. The
 * panel only reports the result, and its button refreshes the coin counters and closes the dialog.
 * Closing it in another way therefore does not undo the exchange.
 */
#include "Classes/shop/AddZsgxDialog.h"

#include "Classes/guiTwo/CGoldCountLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CurrencyPictures.h"
#include "Classes/shop/TopBar.h"

#include <algorithm>

namespace {

/// More would overflow the coins.
constexpr int kMostDiamonds = 5'000'000;

void addAmount(Node& plate, Currency currency, int amount, float x) {
    const CurrencyPictures& pictures = picturesOf(currency);
    addAmountBeside(*addSprite(&plate, pictures.icon, perVec2Center(&plate) + Vec2(x, 0)), pictures.digits, amount, 10);
}

// Climbs from the node to the topmost ancestor and looks there for the top bar and its coin
// counter. A tree without either gives false.
bool hasCoinCounter(const Node* node) {
    while (node->parent())
        node = node->parent();
    const Node* bar = node->child(kTopBarName);
    return bar && bar->child<CGoldCountLabel>(kCoinCounterName);
}

} // namespace

AddZsgxDialog::AddZsgxDialog() : ShopDialog("zuanshiduihuan_1_1.png", {0, -55}) {
    CGlobalData& data = CGlobalData::getInstance();
    // At the upper limit the product is 5,000,000 * 200 = 1,000,000,000, which fits a 32-bit int.
    // A negative balance counts as 0 and exchanges nothing.
    const int diamonds = std::clamp(data.getZuanshi(), 0, kMostDiamonds);
    const int coins = diamonds * kCoinsPerDiamond;
    // The coin counters catch up only when the player confirms.
    data.setCurGold(data.getCurGold() + coins, false);
    // Subtracting, rather than storing 0, leaves any diamonds above the limit with the player.
    data.setZuanshi(data.getZuanshi() - diamonds, true);

    addPicture("zuanshiduihuan_1_2.png", 0, 165);
    addPicture("zuanshiduihuan_1_4.png", 0, 50);
    showResult(diamonds, coins);
    addCaptionedButton("fx/tankuang_faxingliebiao_5.png", "zuanshiduihuan_1_3.png", {0, -140}, [this] { confirm(); });
}

void AddZsgxDialog::showResult(int diamonds, int coins) {
    constexpr float kDigitRoom = 32;
    // The diamond amount moves left by 32 for each digit, up to four: 250 sits at -3 * 32 - 68 =
    // -164, and 1000 or more at -196.
    const auto digits = static_cast<float>(std::min<std::size_t>(toStr(diamonds).size(), 4));
    Sprite* plate = addPicture("zuanshiduihuan_1_5.png", -30, -30);
    addAmount(*plate, Currency::Diamonds, diamonds, -digits * kDigitRoom - 68);
    addAmount(*plate, Currency::Coins, coins, 60);
}

void AddZsgxDialog::confirm() {
    if (hasCoinCounter(this)) {
        vkt_PlayEffect("music/sghunhe.wav");
        CGlobalData& data = CGlobalData::getInstance();
        // The balance is written back unchanged; the call is made for the refresh that the
        // constructor held back.
        data.setCurGold(data.getCurGold(), true);
    }
    hide();
}
