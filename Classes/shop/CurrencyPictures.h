#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/shop/Currency.h"

/// The pictures that stand for one currency.
struct CurrencyPictures {
    const char* icon;
    const char* digits;
    const char* dialogIcon;
    const char* flyingIcon;
};

const CurrencyPictures& picturesOf(Currency currency);

/// Writes `amount` in the strip `digits`, starting `gap` to the right of `picture`.
GlyphLabel* addAmountBeside(Node& picture, const char* digits, int amount, float gap);
