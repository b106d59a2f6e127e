/*
 * Works the gift, prop, level and rating popups through their buttons and then checks coins, stock
 * and calls to the host. Each popup is first brought through its entry, and several tests press
 * two buttons together or close early, since a reward or a report must come exactly once.
 */
#include "tests/popups/PopupTest.h"

#include "Classes/popups/CLoginReward.h"
#include "Classes/popups/CRateDialog.h"
#include "Classes/popups/CShengJi.h"
#include "Classes/popups/CUsePropDlg.h"

namespace {

constexpr const char* kCloseButton = "mf_bt_1.png";

TEST_F(PopupTest, TheDailyGiftPaysThePickedBoxOnceAndShowsTheOthers) {
    startAtLevel(1);
    shown<CLoginReward>();
    const int amount = get("hz_00000.png[2]").tag();
    // The tag read above is the amount in the second box. Its finger lifts first, so that box is
    // the picked one, and the first box must not pay as well.
    tapWithTwoFingers("hz_00000.png[1]", "hz_00000.png[2]");
    EXPECT_NEAR(store().getInt("LoginTime"), static_cast<double>(wallTime() + 86400), 1);
    wait(3);
    std::vector<std::string> amounts;
    for (const Node* label : findNodes("mf_td_6.png"))
        amounts.push_back(label->text());
    EXPECT_THAT(amounts, testing::UnorderedElementsAre("200", "300", "500"));
    tap(kCloseButton);
    waitUntilGone("CLoginReward");
    EXPECT_EQ(progress().getCurGold(), amount);
}

TEST_F(PopupTest, TheDailyGiftIsPaidWhenItIsClosedWhileTheBoxStillShakes) {
    startAtLevel(1);
    shown<CLoginReward>();
    const int amount = get("hz_00000.png").tag();
    tap("hz_00000.png");
    tap(kCloseButton);
    wait(3);
    EXPECT_EQ(progress().getCurGold(), amount);
}

TEST_F(PopupTest, PropsMoveBetweenStockAndChoiceAndAreReportedOnClosing) {
    progress().setCurCoinPropNum(0);
    progress().setCurExpPropNum(1);
    std::vector<std::pair<int, int>> reports;
    // Two coin props are chosen with none in stock, so taking one back leaves 1 and 1. The single
    // experience prop moves from stock to choice, and asking for another brings up mf_pic_17.png.
    shown(CUsePropDlg::create(2, 0))->m_resultCallback = [&](int coins, int exp) { reports.emplace_back(coins, exp); };
    EXPECT_TRUE(sees("+40%"));
    tap("mf_bt_4.png[1]");
    tap("mf_bt_4.png[2]");
    tap("mf_bt_3.png[2]");
    EXPECT_FALSE(sees("mf_pic_17.png"));
    tap("mf_bt_3.png[2]");
    EXPECT_TRUE(sees("mf_pic_17.png"));
    // Two buttons are pressed together, yet a single report may come.
    tapWithTwoFingers("yx_t_37.png", kCloseButton);
    EXPECT_THAT(reports, testing::ElementsAre(std::pair{1, 1}));
    EXPECT_EQ(progress().getCurCoinPropNum(), 1);
    EXPECT_EQ(progress().getCurExpPropNum(), 0);
}

TEST_F(PopupTest, TheLevelBoardSendsItsBannerAndChargesNothing) {
    startAtLevel(3);
    // Set after startAtLevel, which takes all coins away.
    progress().setCurGold(1000, false);
    shown<CShengJi>();
    for (const char* shownThere : {"2", "3", "900", "mf_ic_5.png"})
        EXPECT_TRUE(sees(shownThere)) << shownThere;
    tap("rw_t_39.png");
    wait(1);
    EXPECT_EQ(findNodes("sg_pic_1.png").size(), 4U);
    waitUntilGone("CShengJi");
    EXPECT_EQ(progress().getCurGold(), 1000);
}

TEST_F(PopupTest, RatingAsksTheHostAndCloses) {
    shown<CRateDialog>();
    tap("5x_t_25.png");
    EXPECT_EQ(scriptedHost().callsTo("doRate").size(), 1U);
    waitUntilGone("CRateDialog");
}

} // namespace
