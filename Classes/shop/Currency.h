#pragma once

enum class Currency { Coins, Diamonds };

struct Price {
    Currency currency = Currency::Coins;
    int amount = 0;

    bool operator==(const Price&) const = default;
};

/// An item costs its coins, or its diamonds where it has no coin price.
Price priceOf(int coins, int diamonds);

int balanceOf(Currency currency);

/// Like `spend`, it refreshes every counter.
void credit(Currency currency, int amount);

/// A damaged, negative count does not swallow them.
void creditEmptyTubes(int count);

/// False, with nothing taken, when the balance is short.
[[nodiscard]] bool spend(Price price);

inline constexpr int kCoinsPerDiamond = 200;
