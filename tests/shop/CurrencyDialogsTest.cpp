#include "Classes/bridge/HostReports.h"
#include "Classes/flow/Flow.h"
#include "Classes/shop/CurrencyDialog.h"
#include "tests/shop/ShopTest.h"

namespace {

TEST_F(ShopTest, EachWatchedVideoGivesTwoDiamondsWhichFlyIntoTheBalance) {
    openShop(0, 0);
    open("diamonds");
    for (const int total : {2, 4}) {
        tap("freead.png");
        waitFor("spLayer");
        EXPECT_EQ(data().getZuanshi(), total);
        EXPECT_EQ(get("tankuang_goumai_1_13.png>GlyphLabel").text(), toStr(total - 2));
        waitUntilGone("spLayer");
        EXPECT_EQ(get("tankuang_goumai_1_13.png>GlyphLabel").text(), toStr(total));
    }
    for (const VideoOutcome outcome : {VideoOutcome::Canceled, VideoOutcome::None}) {
        scriptedHost().setVideoOutcome(outcome);
        tap("freead.png");
        ASSERT_TRUE(find("ZpLayer"));
        waitUntilGone("ZpLayer");
        EXPECT_EQ(data().getZuanshi(), 4);
    }
}

TEST_F(ShopTest, AWatchedVideoIsCreditedEvenIfTheDialogClosesFirst) {
    openShop(0, 0);
    open("diamonds");
    tap("freead.png");
    notify(kCleanUnlockNotification);
    waitUntilGone("dialog_banLayer");
    tap("guanbi.png");
    waitUntilGone("AddZsDialog");
    ASSERT_EQ(data().getZuanshi(), 0);
    wait(3);
    EXPECT_TRUE(find("m_goldLableZs>2"));
    hostReport::videoViewed();
    wait(3);
    EXPECT_EQ(data().getZuanshi(), 2);
}

TEST_F(ShopTest, DiamondsBuyCoinsAndAShortBalanceHandsOverToTheDiamondDialog) {
    openShop(0, 16);
    int hides = 0;
    openCurrencyDialog(Currency::Coins, scene(), [&] { ++hides; });
    for (const auto& [row, after] : {std::pair{1, Balances{200, 15}}, {2, {1200, 10}}, {3, {3200, 0}}}) {
        const std::string button = format("tankuang_goumai_1_7.png[%d]", row);
        tap(button);
        tap(button); // swallowed by the fly-in
        waitUntilGone("spLayer");
        EXPECT_EQ(balances(), after);
        EXPECT_EQ(get("tankuang_goumai_1_13.png>GlyphLabel").text(), toStr(after.first));
    }
    tap("tankuang_goumai_1_7.png[1]");
    waitUntilGone("AddGoldRukouDialog");
    EXPECT_EQ(hides, 0);
    tap("AddZsDialog>guanbi.png");
    EXPECT_EQ(hides, 1);
    relaunch();
    EXPECT_EQ(balances(), Balances(3200, 0));
}

TEST_F(ShopTest, CoinsBuyTubesAndAShortBalanceOpensTheCoinDialogOnTop) {
    openShop(3599, 1);
    const int tubes = data().getKongSg();
    open("tubes");
    tap("shiguan_tankuang_4.png");
    tap("shiguan_tankuang_3.png");
    tap("shiguan_tankuang_3.png");
    EXPECT_EQ(data().getCurGold(), 299);
    EXPECT_TRUE(find("shiguan_tankuang_5.png>22"));
    EXPECT_EQ(get("AddGoldRukouDialog").opacity(), 10);

    tap("tankuang_goumai_1_7.png[1]");
    waitUntilGone("spLayer");
    tap("AddGoldRukouDialog>guanbi.png");
    waitUntilGone("AddGoldRukouDialog");
    tap("shiguan_tankuang_3.png");
    relaunch();
    EXPECT_EQ(balances(), Balances(199, 0));
    EXPECT_EQ(data().getKongSg(), tubes + 24);
}

TEST_F(ShopTest, BoughtTubesAreNotLostInADamagedCount) {
    store().setInt("kongSg", -500);
    openShop(300, 0);
    open("tubes");
    tap("shiguan_tankuang_3.png");
    EXPECT_EQ(data().getKongSg(), 2);
}

TEST_F(ShopTest, TheShortageTipsLeadToTheirDialogsAndStayOpen) {
    openShop(0, 0);
    for (const auto& [tip, dialog] : {std::pair{"diamonds-short", "AddZsDialog"}, {"tubes-short", "AddSgDialog"}}) {
        open(tip);
        tap("tankuang_shiguantishi_1_6.png");
        EXPECT_EQ(get(dialog).opacity(), 10);
        tap("guanbi.png");
        waitUntilGone(dialog);
        tap("tankuang_shiguantishi_1_5.png");
        waitUntilGone("mDi");
    }
}

TEST_F(ShopTest, ThePlainExchangeNeverOverdraws) {
    openShop(0, 9);
    open("plain-exchange");
    tap("tankuang_duihuanjinbi_2.png");
    EXPECT_EQ(balances(), Balances(200, 8));
    tap("tankuang_duihuanjinbi_1.png");
    EXPECT_EQ(balances(), Balances(200, 8));
    EXPECT_TRUE(find("AddGoldDialog>AddZsDialog"));
}

TEST_F(ShopTest, TheWholeExchangeConvertsAtOnceAndShowsTheCoinsOnConfirming) {
    openShop(5, 1234);
    open("whole-exchange");
    EXPECT_EQ(balances(), Balances(246805, 0));
    EXPECT_TRUE(find("m_goldLable>5"));
    tap("zuanshiduihuan_1_3.png");
    EXPECT_TRUE(find("m_goldLable>246805"));

    data().setZuanshi(2'000'000'000, false);
    open("whole-exchange");
    EXPECT_GT(data().getCurGold(), 246805);
}

} // namespace
