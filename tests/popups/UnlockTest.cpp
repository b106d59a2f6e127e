/*
 * Opens the dialogs that sell or give away a locked item and checks what an unlock costs and what
 * it records. Each test passes its dialog through counted, which ties the unlocked callback to
 * m_unlocks, then presses buttons and compares that count with the balances and the stored marks.
 * A watched video is reported through the callback alone, while a purchase also takes the price
 * and sets the mark.
 */
#include "tests/popups/PopupTest.h"

#include "Classes/shop/Currency.h"

namespace {

class UnlockTest : public PopupTest {
protected:
    template <class Dialog>
    Dialog* counted(Dialog* dialog) {
        // The callback counts in the fixture, so one counter covers all the dialogs a test opens
        // in turn; a test that loops over purchases has to reset it itself.
        dialog->setUnlockedCall([this] { ++m_unlocks; });
        return shown(dialog);
    }

    int m_unlocks = 0;
};

TEST_F(UnlockTest, TheNeededLevelShowsEachKindOfItem) {
    struct Case {
        NeedLevelIconType kind;
        int index;
        const char* picture;
    };
    // Only the first entry names its type, from which the element type of the list is deduced. The
    // tool pictures follow no fixed offset from the index: 2 shows number 6, 3 shows number 5 and
    // 8 shows number 11.
    for (const Case& item : {Case{NeedLevelIconType::Tool, 2, "mf_ic_6.png"},
                             {NeedLevelIconType::Tool, 3, "mf_ic_5.png"},
                             {NeedLevelIconType::Tool, 8, "mf_ic_11.png"},
                             {NeedLevelIconType::Updo, 14, "zx_14.png"},
                             {NeedLevelIconType::Color, 3, "goumai_rsj_2.png"},
                             {NeedLevelIconType::Gradient, 4, "gradient_ksg.png"}}) {
        counted(showNeededLevel(item.kind, item.index, 12));
        EXPECT_TRUE(sees(std::string("mf_bg_3.png>") + item.picture)) << item.picture;
        EXPECT_EQ(get("mf_td_8.png").text(), "12");
        tap("guanbi.png");
        waitUntilGone("CNeedToolUnlockLevelDialog");
    }
    EXPECT_EQ(m_unlocks, 0);
}

TEST_F(UnlockTest, ACancelledVideoCanBeTriedAgainAndAWatchedOneUnlocksWithoutAMark) {
    counted(showUnlock(UnlockType::HairClip, 2));
    const int coins = progress().getCurGold();
    scriptedHost().setVideoOutcome(VideoOutcome::Canceled);
    tap("adSp.png");
    waitUntilGone(kSpLayerName);
    EXPECT_EQ(m_unlocks, 0);

    // The second tap needs the same button again, so the cancelled video must have left the dialog
    // open.
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    tap("adSp.png");
    waitUntilGone("CUnlockTools");
    EXPECT_EQ(m_unlocks, 1);
    EXPECT_EQ(progress().getCurGold(), coins);
    EXPECT_FALSE(progress().isBianziUnlocked(2));
}

TEST_F(UnlockTest, AVideoThatOutlivesItsDialogUnlocksNothing) {
    // The reference keeps the dialog alive when open replaces the scene that showed it, so it can
    // be added to the next scene below.
    const Ref<Node> dialog = counted(showNeededLevel(NeedLevelIconType::Tool, 4, 4));
    tap("adSp.png");
    open("empty");
    scene()->add(dialog.get());
    wait(3);
    EXPECT_EQ(m_unlocks, 0);
}

TEST_F(UnlockTest, TheShownPriceIsChargedOnceAndTheItemMarked) {
    struct Case {
        UnlockType type;
        int index;
        Price price;
        const char* mark;
    };
    // Tools, colours and hair clips are marked under their index, accessories under a separate
    // number: index 2 is marked as 10 and index 22 as 16.
    for (const Case& item : {Case{UnlockType::Tool, 6, {Currency::Coins, 500}, "toolUnlockInfo_6"},
                             {UnlockType::Color, 2, {Currency::Coins, 150}, "colorUnlockInfo_2"},
                             {UnlockType::Accessory, 2, {Currency::Coins, 100}, "shipinUnlockNum_10"},
                             {UnlockType::Accessory, 22, {Currency::Diamonds, 99}, "shipinUnlockNum_16"},
                             {UnlockType::HairClip, 3, {Currency::Coins, 300}, "bianziUnlockInfo_3"}}) {
        SCOPED_TRACE(item.mark);
        m_unlocks = 0;
        // Brings the balance to exactly twice the price, so a double charge would succeed and show
        // up as 0. The amount may be negative: the first case leaves 500 coins and the next needs
        // 2 * 150 = 300, so -200 is credited.
        credit(item.price.currency, 2 * item.price.amount - balanceOf(item.price.currency));
        CUnlockTools* dialog = counted(showUnlock(item.type, item.index));
        EXPECT_EQ(get("mf_td_4.png").text(), std::to_string(item.price.amount));
        EXPECT_EQ(sees("adSp.png"), item.type == UnlockType::Accessory || item.type == UnlockType::HairClip);
        // The handler is called twice in a row, before the dialog has gone; the second call must
        // neither charge nor report again.
        dialog->onUnlockBtn();
        dialog->onUnlockBtn();
        waitUntilGone("CUnlockTools");
        EXPECT_EQ(balanceOf(item.price.currency), item.price.amount);
        EXPECT_TRUE(store().getBool(item.mark));
        EXPECT_EQ(m_unlocks, 1);
    }
    EXPECT_EQ(progress().getGouMai(), 0) << "only free plays count their purchases";
}

TEST_F(UnlockTest, OneCoinTooFewLeadsToTheExchangeAndTheExactPriceIsEnough) {
    progress().m_isFreeMode = true;
    // One coin below the price of 100: the dialog gives way to the exchange, and coins, mark and
    // callback count stay as they were.
    progress().setCurGold(99, false);
    counted(showUnlock(UnlockType::Accessory, 1));
    tap("unlockBtn");
    waitUntilGone("CUnlockTools");
    EXPECT_TRUE(sees("AddGoldRukouDialog"));
    EXPECT_EQ(progress().getCurGold(), 99);
    EXPECT_FALSE(progress().isShiPinUnlocked(1));
    EXPECT_EQ(m_unlocks, 0);

    // With exactly 100 coins the purchase goes through and leaves 0, so the comparison with the
    // price has to include equality.
    progress().setCurGold(100, false);
    counted(showUnlock(UnlockType::Accessory, 1));
    tap("unlockBtn");
    EXPECT_EQ(progress().getCurGold(), 0);
    EXPECT_EQ(progress().getGouMai(), 1);
}

TEST_F(UnlockTest, ASecondFingerCannotBuyWhileTheVideoRuns) {
    // The coins would cover the price, so only the running video can stop the purchase. One unlock
    // with all 100 coins left shows that the video alone delivered it.
    progress().setCurGold(100, false);
    counted(showUnlock(UnlockType::Accessory, 1));
    tapWithTwoFingers("unlockBtn", "adSp.png");
    waitUntilGone("CUnlockTools");
    EXPECT_EQ(m_unlocks, 1);
    EXPECT_EQ(progress().getCurGold(), 100);
}

} // namespace
