/*
 * Gives each currency its fixed set of pictures and writes amounts beside pictures. The sets are
 * constants that last as long as the program, so a returned reference may be kept.
 */
#include "Classes/shop/CurrencyPictures.h"

#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr CurrencyPictures kCoins{"common/mf_it_2.png", "number/mf_it_2_3t.png", "duihuan/jinbi/mf_it_2.png",
                                  "duihuan/showGold.png"};
constexpr CurrencyPictures kDiamonds{"common/mf_it_3.png", "number/mf_it_2_2t.png", "duihuan/zs/mf_it_3.png",
                                     "duihuan/showDiamond.png"};

} // namespace

const CurrencyPictures& picturesOf(Currency currency) {
    return currency == Currency::Diamonds ? kDiamonds : kCoins;
}

// The left anchor keeps the gap the same for any number of digits. The label is a child of the
// picture, so its position is in the picture's space.
GlyphLabel* addAmountBeside(Node& picture, const char* digits, int amount, float gap) {
    GlyphLabel* label = picture.add(createDigitLabel(digits, amount));
    label->setAnchor({0, 0.5f});
    label->setPosition(perVec2(1, 0.5f, &picture) + Vec2(gap, 0));
    return label;
}
