#include "Classes/shop/RewardChest.h"
#include "tests/shop/ShopTest.h"

#include <set>

namespace {

constexpr const char* kChest = "intcentiveIcon.png";

class ChestTest : public ShopTest {
protected:
    void addChest() {
        openShop(0, 0);
        chest = scene()->add(make<RewardChest>(*topBar, Vec2(500, 1040)));
    }

    void openOffer() {
        addChest();
        chest->showIncentiveAni();
        wait(3);
        tap(kChest);
    }

    RewardChest* chest = nullptr;
};

TEST_F(ChestTest, ComesOnlyWhenAVideoIsReadyAndOnlyOnce) {
    scriptedHost().setVideoOutcome(VideoOutcome::None);
    addChest();
    const auto appearsWithin = [this](int seconds) {
        for (; seconds > 0 && !find(kChest); --seconds)
            wait(1);
        return seconds > 0;
    };
    EXPECT_FALSE(appearsWithin(100));
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    ASSERT_TRUE(appearsWithin(200));

    const Weak<Node> icon = find(kChest);
    waitUntil([&] { return icon->position().y < 1045; });
    waitUntil([&] { return icon->position().y > 1100; });
    tap(kChest); // too late: it is leaving
    EXPECT_FALSE(find("spk.png"));
    wait(2);
    EXPECT_FALSE(appearsWithin(200));
}

TEST_F(ChestTest, PaysWhatItOfferedOnceTheLastIconHasLanded) {
    std::set<Balances> paid;
    for (int visit = 0; visit < 20 && paid.size() < 2; ++visit) {
        openOffer();
        const Balances offered = find("incentiveGold.png") ? Balances(400, 0) : Balances(0, 2);
        tap("span.png");
        waitFor("intcentiveboxopen.png");
        wait(1.8f);
        EXPECT_EQ(balances(), Balances(0, 0));
        waitUntilGone("ZpLayer");
        wait(3);
        EXPECT_EQ(balances(), offered);
        paid.insert(offered);
    }
    EXPECT_EQ(paid.size(), 2);
}

TEST_F(ChestTest, UnderABannerItRestsLowerAndItsIconsStillFindTheCounter) {
    addChest();
    topBar->onBannerShowNew();
    chest->showIncentiveAni();
    wait(3);
    EXPECT_NEAR(get(kChest).position().y, 1040 - 95, 1);

    tap(kChest);
    const bool coins = find("incentiveGold.png") != nullptr;
    const Rect counter = get(coins ? "shouye_tiao_1_4.png" : "shouye_tiao_1_7.png").windowBounds();
    tap("span.png");
    const std::string last = format("%s[5]", coins ? "incentive_GoldIcon.png" : "incentive_DiamondIcon.png");
    const Ref<Node> icon = &waitFor(last);
    Vec2 lastSeen{0, 0};
    waitUntil([&] {
        if (icon->onStage())
            lastSeen = icon->windowBounds().center();
        return !icon->onStage();
    });
    EXPECT_TRUE(counter.contains(lastSeen));
}

TEST_F(ChestTest, GivesNothingForAClosedOfferACancelledVideoOrALeftScene) {
    openOffer();
    tap("guanbi.png");
    wait(6);
    EXPECT_FALSE(find("backLayerForProspects"));
    EXPECT_EQ(balances(), Balances(0, 0));

    openOffer();
    tap("span.png");
    open("empty");
    wait(6);
    EXPECT_EQ(balances(), Balances(0, 0));

    scriptedHost().setVideoOutcome(VideoOutcome::Canceled);
    openOffer();
    tap("span.png");
    wait(6);
    EXPECT_FALSE(find("ZpLayer"));
    EXPECT_EQ(balances(), Balances(0, 0));
}

} // namespace
