/*
 * Opens the boxes that offer tools, colours and accessories, and the backpack, after setting the
 * level, coins and possessions that decide what they show. A pick arrives as the tag of the
 * touched node in m_picked. A locked item opens a further dialog instead; unlockWith answers it,
 * and the item then has to be tapped again.
 */
#include "tests/popups/PopupTest.h"

#include "Classes/popups/CBackpackDlg.h"
#include "Classes/popups/CToolHairColorBoxDlg.h"
#include "Classes/popups/CToolListDlg.h"
#include "Classes/popups/CToolShiPinBoxDlg.h"
#include "Classes/progress/Tubes.h"

namespace {

class ItemBoxTest : public PopupTest {
protected:
    template <class Box>
    Box* openBox() {
        Box* box = shown<Box>();
        box->setItemTouchCall([this](Node* sender) { m_picked = sender->tag(); });
        return box;
    }

    /// In the dialog that a locked item has opened.
    void unlockWith(const char* button) {
        wait(0.3f);
        tap(button);
        waitUntilGone("mf_bg_7.png");
        wait(0.2f);
    }

    void scrollToEnd() {
        auto* list = find<TableView>("TableView");
        list->scrollTo(list->maxOffset());
        // Gives the table a frame to place its last cells before a test looks for them.
        step();
    }

    int rows() const { return find<vktUITableView>("vktUITableView")->getCellCount(); }

    // Tag of the latest pick, 0 before the first; opening another box does not reset it.
    int m_picked = 0;
};

TEST_F(ItemBoxTest, TheToolBoxReachesTheTenthTool) {
    openBox<CToolListDlg>();
    scrollToEnd();
    tap("mf_ic_10.png");
    EXPECT_EQ(m_picked, 10);
    waitUntilGone("CToolListDlg");
}

TEST_F(ItemBoxTest, AToolIsBoughtAtItsLevelAndLentForAVideoBeforeIt) {
    startAtLevel(2);
    progress().setCurGold(500, false);
    openBox<CToolListDlg>();
    tap("mf_ic_6.png");
    unlockWith("unlockBtn");
    EXPECT_TRUE(progress().isToolUnlocked(6));
    EXPECT_EQ(get("mf_ic_6.png").tint(), kWhite);

    tap("mf_ic_5.png");
    unlockWith("adSp.png");
    // The video lends the tool without picking it, hence the second tap. The tool is still locked
    // afterwards.
    tap("mf_ic_5.png");
    EXPECT_EQ(m_picked, 5);
    EXPECT_FALSE(progress().isToolUnlocked(5));
}

TEST_F(ItemBoxTest, TheColourBoxDropsEverySpentTubeAndListsTheRestFirst) {
    progress().m_isFreeMode = true;
    // Two spent tubes side by side: a loop that removed the first and stepped on would skip the
    // second.
    for (const int units : {0, 0, 4})
        appendTube({.madeUnits = units, .colorIndex = 5});
    openBox<CToolHairColorBoxDlg>();
    EXPECT_EQ(rows(), 9);
    EXPECT_EQ(get("renwujiemian_1_5_3.png").text(), "4");
    tap("renwujiemian_1_5_3.png");
    EXPECT_EQ(m_picked, 9);
}

TEST_F(ItemBoxTest, AColourShowsItsPriceFromItsLevelOnAndIsLentForAVideoBeforeIt) {
    startAtLevel(7);
    openBox<CToolHairColorBoxDlg>();
    ASSERT_EQ(findNodes("renwujiemian_1_5_5.png").size(), 1U);
    EXPECT_EQ(get("renwujiemian_1_5_5.png").text(), "100");
    // Found by its label but kept as a position, so that both taps hit the same cell whatever it
    // shows after the loan.
    const Vec2 secondColor = visibleCenter(get("8"));
    tap(secondColor);
    unlockWith("adSp.png");
    tap(secondColor);
    EXPECT_EQ(m_picked, 2);
}

TEST_F(ItemBoxTest, AccessoriesThatWereWonFollowThoseForSale) {
    progress().setUnlockedShiPin(24);
    openBox<CToolShiPinBoxDlg>();
    EXPECT_EQ(rows(), 22);
    scrollToEnd();
    tap("ps_18.png");
    // Pictures and accessories are numbered separately: ps_18.png is accessory 24, and ps_10.png
    // is accessory 2.
    EXPECT_EQ(m_picked, 24);
}

TEST_F(ItemBoxTest, AnAccessoryCanBeLentByAVideoOrByTheOwner) {
    openBox<CToolShiPinBoxDlg>();
    tap("ps_10.png");
    unlockWith("adSp.png");
    tap("ps_10.png");
    EXPECT_EQ(m_picked, 2);
    waitUntilGone("CToolShiPinBoxDlg");

    // This loan comes from the caller, so no dialog has to be answered before the tap.
    openBox<CToolShiPinBoxDlg>()->useShiPinOnce(3);
    tap("ps_27.png");
    EXPECT_EQ(m_picked, 3);
    EXPECT_FALSE(progress().isShiPinUnlocked(2) || progress().isShiPinUnlocked(3));
}

TEST_F(ItemBoxTest, PickingTheAccessoryThatSheWishesForTicksHerRequest) {
    progress().setUnlockedShiPin(1);
    progress().setUnlockedShiPin(2);
    open("salon-requests");
    Node* tick = get("daoju3").child("1");
    ASSERT_NE(tick, nullptr);
    // The wish is matched by picture number: 10 means ps_10.png, although that is accessory 2.
    tick->setTag(10);
    // The wished accessory comes first, so the second pick also shows that the tick goes away
    // again.
    for (const auto& [icon, wished] : {std::pair{"ps_10.png", true}, {"ps_1.png", false}}) {
        openBox<CToolShiPinBoxDlg>();
        // The prefix keeps the search inside the box, since the salon behind it could show the
        // same picture.
        tap(std::string("CToolShiPinBoxDlg>") + icon);
        waitUntilGone("CToolShiPinBoxDlg");
        EXPECT_EQ(tick->visible(), wished) << icon;
    }
}

TEST_F(ItemBoxTest, TheTutorialSellsOnlyTheFirstAccessory) {
    progress().setYinDao(kTutorialRunning);
    progress().setCurGold(200, false);
    openBox<CToolShiPinBoxDlg>();
    tap("ps_10.png");
    EXPECT_FALSE(sees("CUnlockTools"));
    tap("ps_1.png");
    EXPECT_FALSE(sees("shouzhi"));
    unlockWith("unlockBtn");
    // shouzhi must wait for the purchase: absent when the dialog opens, there once the accessory
    // is bought.
    EXPECT_EQ(findNodes("shouzhi").size(), 1U);
    tap("ps_1.png");
    EXPECT_EQ(m_picked, 1);
    EXPECT_EQ(progress().getCurGold(), 100);
}

TEST_F(ItemBoxTest, TheBackpackListsWhatIsOwnedUpToAnUnfinishedRow) {
    progress().setRefrenchRolePropNum(0);
    for (int listIndex = 1; listIndex <= 27; ++listIndex)
        progress().setUnlockedShiPin(listIndex);
    shown<CBackpackDlg>();
    EXPECT_EQ(findNodes("BackView>vktUISpriteEx").size(), 5U);
    tap("mf_ic_10.png");
    wait(0.3f);
    EXPECT_TRUE(sees("bb_t_toolInfo__10.png"));
    tap("yx_t_37.png");
    waitUntilGone("CToolsInfo");

    tap("bb_t__99.png");
    EXPECT_EQ(rows(), 9);
    scrollToEnd();
    tap("bb_t__98.png");
    EXPECT_TRUE(sees("yx_t_41.png"));
    tap("bb_t__99.png");
    EXPECT_FALSE(sees("yx_t_41.png"));
    // A tap on a tool opened CToolsInfo; a tap on an accessory must not.
    tap("ps_21.png");
    EXPECT_FALSE(sees("CToolsInfo"));
}

TEST_F(ItemBoxTest, APropThatRanOutStaysInTheBackpackGreyedOut) {
    progress().setCurCoinPropNum(3);
    auto* backpack = shown<CBackpackDlg>();
    backpack->props_callBack();
    EXPECT_TRUE(sees("BackView>3"));
    progress().setCurCoinPropNum(0);
    // The stock has changed while the backpack is open, so the list is brought up to date before
    // the check. The 3 seen earlier proves that the prop was listed.
    backpack->refench_bakpack();
    EXPECT_EQ(get("dh_ic_2.png").tint(), kLockedTint);
    EXPECT_FALSE(sees("bb_tp__2.png"));
}

} // namespace
