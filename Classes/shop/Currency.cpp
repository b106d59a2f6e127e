/*
 * Reads and changes the player's coins, diamonds and empty tubes, all of which are kept in
 * `CGlobalData`. `credit` and `spend` both go through `setBalance`, so coins and diamonds are
 * stored in one place.
 */
#include "Classes/shop/Currency.h"

#include "Classes/progress/CGlobalData.h"

#include <algorithm>

namespace {

void setBalance(Currency currency, int amount) {
    CGlobalData& data = CGlobalData::getInstance();
    if (currency == Currency::Diamonds)
        data.setZuanshi(amount, true);
    else
        data.setCurGold(amount, true);
}

} // namespace

// If both prices are 0, the result is 0 diamonds.
Price priceOf(int coins, int diamonds) {
    return coins != 0 ? Price{Currency::Coins, coins} : Price{Currency::Diamonds, diamonds};
}

int balanceOf(Currency currency) {
    const CGlobalData& data = CGlobalData::getInstance();
    return currency == Currency::Diamonds ? data.getZuanshi() : data.getCurGold();
}

void credit(Currency currency, int amount) {
    setBalance(currency, balanceOf(currency) + amount);
}

void creditEmptyTubes(int count) {
    CGlobalData& data = CGlobalData::getInstance();
    // A stored count of -3 is taken as 0, so adding 2 gives 2 and not -1.
    data.setKongSg(std::max(data.getKongSg(), 0) + count);
}

bool spend(Price price) {
    const int balance = balanceOf(price.currency);
    // A balance equal to the price is enough and leaves 0.
    if (balance < price.amount)
        return false;
    setBalance(price.currency, balance - price.amount);
    return true;
}
