#include "Classes/shop/BuyPopup.h"
#include "Classes/shop/LockCover.h"
#include "Classes/shop/PickerList.h"
#include "tests/shop/ShopTest.h"

namespace {

class BuyPopupTest : public ShopTest {
protected:
    Node& offer(Price price) {
        Node* entry = scene()->add(make<PickerList>(1))->addEntry(0, 1, {});
        addPriceLock(*entry, price);
        showBuyPopup(*scene(), *entry,
                     {.preview = make<Node>(),
                      .onBuy = [this, entry] { purchases += payForEntry(*scene(), *entry) ? 1 : 0; },
                      .onVideo = {}});
        return *entry;
    }

    int purchases = 0;
};

TEST_F(BuyPopupTest, TwoFingersOnTheBuyButtonPayOnce) {
    openShop(1600, 0);
    Node& entry = offer(priceOf(800, 5));
    const Vec2 button = visibleCenter(get("unlockBtn"));
    down(button, 0);
    down(button, 1);
    up(0);
    up(1);
    EXPECT_FALSE(payForEntry(*scene(), entry));
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(balances(), Balances(800, 0));
    EXPECT_EQ(data().getGouMai(), 1);
    EXPECT_FALSE(lockCoverOf(entry));
    EXPECT_FALSE(find("backLayerForProspects"));
}

TEST_F(BuyPopupTest, AShortBalanceOpensThatCurrencysDialogAndKeepsTheLock) {
    openShop(799, 3);
    for (const auto& [price, dialog] :
         {std::pair{priceOf(800, 0), "AddGoldRukouDialog"}, {priceOf(0, 4), "AddZsDialog"}}) {
        const Node& entry = offer(price);
        tap("unlockBtn");
        EXPECT_EQ(priceOn(entry), price);
        EXPECT_FALSE(find("backLayerForProspects"));
        tap(std::string(dialog) + ">guanbi.png");
        waitUntilGone(dialog);
    }
    EXPECT_EQ(balances(), Balances(799, 3));
    EXPECT_EQ(purchases, 0);
}

TEST_F(ShopTest, TheLastRowOfALongPickerCanBeScrolledWhollyIntoSight) {
    openShop(0, 0);
    constexpr int kRows = 87;
    auto* list = scene()->add(make<PickerList>(kRows));
    const Node* last = list->addEntry(kRows - 1, 0, {});
    list->scrollTo(list->maxOffset());
    EXPECT_NEAR(last->windowBounds().y, list->windowBounds().y + 15, 15);
}

} // namespace
