/*
 * Sells empty tubes for coins, with one bar and button for each entry of the offer table. A
 * purchase is credited at once and added to the count at the top. When coins are short, the coin
 * dialog opens and nothing is sold.
 */
#include "Classes/shop/AddSgDialog.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/AddGoldRukouDialog.h"
#include "Classes/shop/CurrencyPictures.h"

#include <array>

namespace {

struct TubeOffer {
    int tubes;
    int coins; ///< also drawn on the button
    const char* button;
    float height;
};

// Both offers come to 150 coins a tube: 300 / 2 and 3000 / 20. A new price needs a new button
// picture too.
constexpr std::array<TubeOffer, 2> kOffers{{
    {2, 300, "shiguan_tankuang_3.png", 20},
    {20, 3000, "shiguan_tankuang_4.png", -122},
}};

} // namespace

AddSgDialog::AddSgDialog() : ShopDialog("shiguan_tankuang_1.png") {
    addPicture("tankuang_shiguangoumai_1_2.png", 0, 240);
    m_boughtLabel = addCentered(addPicture("shiguan_tankuang_5.png", 0, 155),
                                make<NumberLabel>(cellFont("peise/peisejiemian_1_14.png", 20, 23)));
    m_boughtLabel->setScale(1.3f);

    for (const TubeOffer& offer : kOffers) {
        Sprite* bar = addPicture("shiguan_tankuang_2.png", 0, offer.height);
        addButton(bar, offer.button, perVec2Center(bar) + Vec2(135, 0),
                  [this, offer] { buy(offer.tubes, offer.coins); });
        Sprite* tubes = addSprite(bar, "shiguan_tankuang_6.png", perVec2Center(bar) + Vec2(-105, 0));
        GlyphLabel* amount = addAmountBeside(*tubes, "peise/peisejiemian_1_13.png", offer.tubes, 10);
        // `addAmountBeside` sets the number at half the picture's height; this lifts it to three
        // quarters.
        amount->setY(0.75f * tubes->height());
        amount->setScale(0.8f);
    }
}

void AddSgDialog::buy(int tubes, int coins) {
    if (!spend({Currency::Coins, coins})) {
        vkt_PlayEffect(kErrorSound);
        make<AddGoldRukouDialog>()->showOverDialog();
        return;
    }
    vkt_PlayEffect(kRewardSound);
    creditEmptyTubes(tubes);
    // The label itself keeps the running total, so buying 2 and then 20 raises it by 22.
    m_boughtLabel->setNumber(m_boughtLabel->number() + tubes);
}
