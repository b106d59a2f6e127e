/*
 * Plays the dress-up screen through its buttons and rows, then checks the pictures shown, the
 * balances and what is left in the store. The tests open the screen, bring a wardrobe row into
 * view with row() and tap it, after which the unlock or video button acts on that item. Leaving
 * through goHome() stores the outfit, so tests of what lasts go home first and only then open the
 * screen again or relaunch. Values put into the store have to be there before the screen is
 * opened.
 */
#include "Classes/dressup/ClothingSc.h"
#include "Classes/mycode/Text.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/LockCover.h"
#include "Classes/shop/PickerList.h"
#include "tests/support/GameTest.h"

#include <climits>
#include <filesystem>

namespace {

using enum WardrobeTab;

class ClothingScTest : public GameTest {
protected:
    void openTab(WardrobeTab tab) {
        constexpr int kFirstTabTag = 101;
        // The tab buttons are siblings of the v_dikuang node, tagged from 101 upwards in the order
        // of the enum.
        tap(*get("v_dikuang").parent()->childWithTag(kFirstTabTag + static_cast<int>(tab)));
    }

    /// Opens the tab and scrolls until the row shows.
    Node& row(WardrobeTab tab, int position) {
        openTab(tab);
        auto* panel = find<PickerList>("PickerList");
        // Row tags start at 1, so position 0 has tag 1. A hidden item has no row, which is why its
        // absence throws here and can be tested for.
        Node* found = panel->childWithTag(position + 1);
        if (!found)
            throw std::runtime_error("there is no such row");
        // Measures the row from the top of the content and leaves 300 above it. The clamp keeps
        // rows near either end from scrolling the list past its limits.
        panel->scrollTo(std::clamp(panel->content()->height() - found->position().y - 300, 0.0f, panel->maxOffset()));
        return *found;
    }

    const WornOutfit& outfit() const { return scene<ClothingSc>()->wornOutfit(); }

    /// Leaves by the home button, which stores the outfit.
    void goHome() {
        tap("huishouye_anniu_1.png");
        waitFor("CMainScene");
    }

    /// One item of every sort that is for sale; none is owned from the start.
    static std::vector<WardrobeItem> oneOfEachSort() {
        // The picks have to be wearable at the same time, because expectOwnedAndWorn() looks for
        // all their pictures at once.
        constexpr std::pair<WardrobeTab, int> kPicks[] = {{Hairstyles, 11}, {Faces, 3},     {Garments, 44},
                                                          {Footwear, 15},   {Footwear, 54}, {Extras, 15},
                                                          {Extras, 30},     {Extras, 42},   {Extras, 83}};
        std::vector<WardrobeItem> items;
        for (const auto& [tab, position] : kPicks)
            items.push_back(itemsOf(tab)[position]);
        return items;
    }

    // Clothing pieces have a kind, which picks their picture. Faces and hairstyles have none and
    // go by their code alone: hairstyle code 3 is newzaoxing/m3_1.png.
    bool shows(const WardrobeItem& item) const {
        if (item.kind)
            return find(piecePicture(*item.kind, item.code)) != nullptr;
        return find(format(item.tab == Faces ? "js%d_2.png" : "newzaoxing/m%d_1.png", item.code)) != nullptr;
    }

    // Opens the screen afresh, so it sees what was stored or remembered and not the state of the
    // scene before. With false, each item has to be both locked and absent from the model.
    void expectOwnedAndWorn(bool expected) {
        open("dress-up");
        for (const WardrobeItem& item : oneOfEachSort()) {
            EXPECT_EQ(shows(item), expected) << item.icon;
            EXPECT_EQ(lockCoverOf(row(item.tab, item.position)) == nullptr, expected) << item.icon;
        }
    }

    void takePhoto() {
        tap("zhaoxiang_anniu_1.png");
        waitFor("CPhotoView");
        wait(1);
    }
};

TEST_F(ClothingScTest, EveryItemHasItsPictures) {
    open("empty");
    for (const WardrobeTab tab : kWardrobeTabs) {
        for (const WardrobeItem& item : itemsOf(tab)) {
            EXPECT_TRUE(textures().load(item.icon)) << item.icon;
            if (item.kind) {
                EXPECT_TRUE(textures().load(piecePicture(*item.kind, item.code))) << item.icon;
            }
            // Lets go of the pictures just checked, so that the whole wardrobe is not held in
            // memory at once.
            textures().removeUnused();
        }
    }
}

TEST_F(ClothingScTest, WhatIsBoughtIsPaidOnceAndStillWornAfterARestart) {
    // Enough of both currencies for all the picks, so no purchase is turned away.
    store().setInt("gold", 100000);
    store().setInt("Zuanshi", 1000);
    open("dress-up");
    for (const WardrobeItem& item : oneOfEachSort()) {
        SCOPED_TRACE(item.icon);
        // Read before the purchase and for the item's own currency, so the difference is exactly
        // one price even though earlier picks have already been paid for.
        const int balance = balanceOf(item.price.currency);
        Node& entry = row(item.tab, item.position);
        tap(entry);
        tap("unlockBtn");
        EXPECT_EQ(balanceOf(item.price.currency), balance - item.price.amount);
        EXPECT_TRUE(shows(item));
        // The mark of the worn item sits 30 to the right of its row's position and 30 below it.
        EXPECT_EQ(get(item.markName).position(), entry.position() + Vec2(30, -30));
    }
    EXPECT_EQ(store().getInt("gouMai"), std::ssize(oneOfEachSort()));

    goHome();
    relaunch();
    expectOwnedAndWorn(true);
}

TEST_F(ClothingScTest, WhatAVideoUnlocksIsFreeAndLastsUntilTheGameIsClosed) {
    open("dress-up");
    for (const WardrobeItem& item : oneOfEachSort()) {
        tap(row(item.tab, item.position));
        tap("adSp.png");
        waitUntilGone("ZpLayer");
        EXPECT_TRUE(shows(item)) << item.icon;
    }
    // Still the balances that a new game starts with.
    EXPECT_EQ(balanceOf(Currency::Coins), 200);
    EXPECT_EQ(balanceOf(Currency::Diamonds), 10);

    goHome();
    // The same process still remembers the video unlocks, although the scene has been left and
    // opened again.
    expectOwnedAndWorn(true);
    relaunch();
    expectOwnedAndWorn(false);
    // With the borrowed pieces gone, the model is back in the garment and shoes that a new player
    // owns.
    EXPECT_TRUE(find("yf_sy_1_1.png"));
    EXPECT_TRUE(find("yf_xz_1_1.png"));
}

TEST_F(ClothingScTest, TheCalendarsGiftsAreWornTogetherAndAllButTheGarmentComeOff) {
    store().setInt("XinTaoNum", 8);
    std::vector<int> extras(itemsOf(Extras).size());
    const WardrobeItem handItem = findPiece(PieceKind::HandItem, pieceCode(3, 1)).value();
    extras.at(handItem.position) = 1;
    UnlockLists::setUnLockBuffer("mz", extras);
    // Zero marks both migrations as done. Otherwise opening the screen would take the list stored
    // above for an old one and move its entries.
    store().setInt("GengXin", 0);
    store().setInt("NewGengXin", 0);
    open("dress-up");
    std::vector<WardrobeItem> pieces;
    // Puts on one piece of each kind without checking in between; the next loop finds them still
    // shown and so proves that none has pushed another off.
    for (const PieceKind kind : kPieceKinds) {
        // The set has no hand item.
        pieces.push_back(findPiece(kind, NewcomerSet::kGiftCode).value_or(handItem));
        tap(row(pieces.back().tab, pieces.back().position));
    }
    for (const WardrobeItem& piece : pieces) {
        SCOPED_TRACE(piece.icon);
        EXPECT_TRUE(shows(piece));
        // A second tap on a worn piece takes it off, except for the garment, since the model is
        // never left without one.
        tap(row(piece.tab, piece.position));
        const bool stays = piece.kind == PieceKind::Garment;
        EXPECT_EQ(shows(piece), stays);
        EXPECT_EQ(find(piece.markName) != nullptr, stays);
    }
    goHome();
    // Entry 8 keeps the garment 1601, while entry 7, the shoes, is 0 because they came off.
    EXPECT_EQ(store().getString("saveFz0"), "0,0,0,2,1,0,0,0,1601,0,0,0,0,0,0,");
}

TEST_F(ClothingScTest, RowsCloseUpWhereTheNewcomerSetIsHidden) {
    store().setInt("XinTaoNum", 4);
    open("dress-up");
    const auto rowsBetween = [this](int upper, int lower) {
        // Rows are 132 apart and y grows upwards, so the upper row minus the lower one gives a
        // positive count of steps.
        return (row(Footwear, upper).position().y - row(Footwear, lower).position().y) / 132;
    };
    // Were all rows shown, 11 and 15 would be four steps apart; one step means that 12, 13 and 14
    // are hidden.
    EXPECT_EQ(rowsBetween(11, 15), 1);
    // Two steps instead of four: 51 still has a row, while 52 and 53 have none.
    EXPECT_EQ(rowsBetween(50, 54), 2);
    EXPECT_FALSE(lockCoverOf(row(Footwear, 51)));
    EXPECT_THROW(row(Footwear, 52), std::runtime_error);
}

TEST_F(ClothingScTest, AShortBalanceOrACancelledVideoLeavesTheItemLocked) {
    // Set before the video button is tapped, as it decides how that video ends. The purchase tried
    // afterwards fails for lack of coins, so both ways to unlock are covered on one row.
    scriptedHost().setVideoOutcome(VideoOutcome::Canceled);
    open("dress-up");
    Node& entry = row(Faces, 1);
    tap(entry);
    tap("adSp.png");
    waitUntilGone("ZpLayer");
    tap("unlockBtn");

    EXPECT_TRUE(find("AddGoldRukouDialog"));
    EXPECT_TRUE(lockCoverOf(entry));
    EXPECT_EQ(outfit().face(), 1);
    EXPECT_EQ(balanceOf(Currency::Coins), 200);
}

TEST_F(ClothingScTest, AnImpossibleFaceOrHairstyleFallsBackBeforeAnythingIsDrawn) {
    // Face 7 lies just past the six there are. The extremes catch arithmetic done before the range
    // check, as INT_MIN - 1 would overflow.
    for (const int number : {7, -1, 2000000000, INT_MIN}) {
        store().setString("saveFz0", format("0,0,0,1,%d,0,0,101,101,", number));
        store().setInt("FxCurrent", number);
        open("dress-up");
        EXPECT_TRUE(find("js1_2.png"));
        EXPECT_TRUE(find("mote_2.png"));
        EXPECT_EQ(store().getInt("FxCurrent"), 0);
    }
}

TEST_F(ClothingScTest, TheHeadLeadsToARestyleButNotWithAPresetOrDuringTheFlash) {
    open("dress-up");
    tap(row(Hairstyles, 3));
    // Tapping the head does nothing while a preset hairstyle is worn; only after row 0 is chosen
    // below can it lead away.
    tap("qqg02.png");
    EXPECT_EQ(get("fxQian").picture(), "newzaoxing/m3_1.png");
    EXPECT_FALSE(find("LoadingDlg"));

    tap(row(Hairstyles, 0));
    tap("zhaoxiang_anniu_1.png");
    // Tapped straight after the photo button, before the photo view has come up, so it falls into
    // the flash.
    tap("qqg02.png");
    EXPECT_FALSE(find("LoadingDlg"));
    waitFor("CPhotoView");
    wait(1);
    tap("guanbi.png");

    tap("qqg02.png");
    waitUntil([this] { return !scene<ClothingSc>(); });
    EXPECT_TRUE(CGlobalData::getInstance().m_isFxMode);
    // Leaving by the head stores the outfit just as the home button does.
    EXPECT_EQ(store().getString("saveFz0"), "0,0,0,2,1,0,0,101,101,0,0,0,0,0,0,");
}

TEST_F(ClothingScTest, APhotoThatCannotBeWrittenIsReportedAndFreesTheScene) {
    open("dress-up");
    for (const char* button : {"pz_t_5.png", "pz_t_4.png"}) {
        takePhoto();
        // A folder takes the photo's name.
        setClock("2025-03-07T11:00:00");
        // The name is the clock's time without leading zeros. On the second round the folder
        // already exists, which create_directory does not treat as an error.
        std::filesystem::create_directory(files().writableDirectory() / "2025_3_7_11_0_0.png");
        // Drops earlier alerts, so the count below belongs to this button alone.
        scriptedHost().forgetCalls();
        tap(button);
        wait(1);
        EXPECT_EQ(scriptedHost().alerts().size(), 1U) << button;
        EXPECT_FALSE(scene()->childWithTag(99)) << button;
    }
    EXPECT_FALSE(store().contains("preSaveImageFile"));
    goHome();
}

TEST_F(ClothingScTest, TheTopBarOpensOneThingAtATime) {
    open("dress-up");
    // Finger 1 holds the home button while another tap opens the coin dialog. Neither lifting that
    // finger nor going back may then leave the screen.
    down(visibleCenter(get("huishouye_anniu_1.png")), 1);
    tap("m_goldLable>shouye_tiao_1_5.png");
    up(1);
    back();
    step(2);
    ASSERT_TRUE(scene<ClothingSc>());

    tap("AddGoldRukouDialog>guanbi.png");
    waitUntilGone("AddGoldRukouDialog");
    goHome();
}

} // namespace
