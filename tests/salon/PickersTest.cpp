/*
 * Checks what the tool boxes offer: which entries are locked by level or price, how coins or a
 * watched video open them, and how tubes, accessories and clips are then used. The tests write the
 * stored lists and the level first and start a free play afterwards, so that the salon is built
 * from them. Lock covers, prices and gold are then read back from the screen and the progress. A
 * scripted host decides how each video ends.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/bridge/VideoAdsHandler.h"
#include "Classes/customer/Dye.h"
#include "Classes/progress/Tubes.h"
#include "Classes/shop/LockCover.h"

#include <limits>

namespace {

using enum ToolKind;
using Pickers = SalonTest;

TEST_F(Pickers, TheLevelDecidesWhatIsLocked) {
    store().setString("gradient", "1,0,0,0,0,");
    // The list for UpdoBox starts at entry 1, so this 1 belongs to entry 2, while the gradient
    // list starts at entry 0. Owning an entry does not lift its level lock: both stay closed at
    // level 5.
    store().setString("zx", "0,1,0,");
    store().setInt(kLevelKey, 5);
    startFreePlay();
    EXPECT_EQ(levelNeededFor(showEntry(UpdoBox, 2)), 6);
    EXPECT_EQ(levelNeededFor(showEntry(GradientComb, 0)), 7);
    EXPECT_EQ(levelNeededFor(showEntry(ColorBrush, 1)), 7);

    progress().setLevel(7);
    startFreePlay();
    EXPECT_FALSE(lockCoverOf(showEntry(UpdoBox, 2)));
    // Once the level is high enough, an entry that is not owned shows its price instead.
    EXPECT_EQ(priceOn(showEntry(UpdoBox, 14)), (Price{Currency::Coins, 600}));
    EXPECT_FALSE(lockCoverOf(showEntry(GradientComb, 0)));
    EXPECT_EQ(priceOn(showEntry(GradientComb, 1)), (Price{Currency::Diamonds, 4}));
    EXPECT_FALSE(lockCoverOf(showEntry(ColorBrush, 1)));
    EXPECT_EQ(levelNeededFor(showEntry(ColorBrush, 2)), 8);
}

TEST_F(Pickers, APurchaseIsPaidOnceAndKept) {
    store().setInt(kGoldKey, 1700);
    startFreePlay();
    choose(UpdoBox, 4);
    const Vec2 buy = get("unlockBtn").windowBounds().center();
    // Two whole clicks within one frame.
    for (int clicks = 0; clicks < 2; ++clicks) {
        // The touches go straight to the input without a step between them, so the game sees both
        // clicks before it can take the button away.
        engine::input().touchDown(0, buy);
        engine::input().touchUp(0, buy);
    }
    step();
    // The price of 800 is taken once from 1700; a second payment would leave 100.
    EXPECT_EQ(progress().getCurGold(), 900);
    EXPECT_EQ(store().getString("zx"), "0,0,0,1,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(customer().getzaoXing(), 0) << "buying does not put it on";

    choose(GradientComb, 2);
    tap("unlockBtn");
    EXPECT_EQ(store().getString("gradient"), "0,0,1,0,0,");
    // The comb before this cost another 800, and the 100 left do not pay for this one, so the game
    // offers more gold.
    choose(GradientComb, 0);
    tap("unlockBtn");
    waitFor("AddGoldRukouDialog");
    EXPECT_EQ(progress().getCurGold(), 100);
}

TEST_F(Pickers, AVideoFreesAnItemForThisPlayOnly) {
    scriptedHost().setVideoOutcome(VideoOutcome::Canceled);
    startFreePlay();
    Node& entry = showEntry(UpdoBox, 1);
    tap(entry);
    tap("adSp.png");
    waitUntilGone("spLayer");
    // A cancelled video leaves the lock, and the same button can be tried again.
    EXPECT_TRUE(lockCoverOf(entry));

    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    tap("adSp.png");
    waitUntilGone("spLayer");
    tap(entry);
    EXPECT_EQ(customer().getzaoXing(), 1);

    // A new play forgets what the video had opened.
    startFreePlay();
    EXPECT_TRUE(lockCoverOf(showEntry(UpdoBox, 1)));
}

TEST_F(Pickers, ASecondFingerBuysNothingOnceTheVideoHasStarted) {
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    startFreePlay();
    choose(UpdoBox, 1);
    // One finger starts the video while the other is on the buy button. The item opens, yet the
    // gold stays at 5000.
    tapWithTwoFingers(get("adSp.png"), get("unlockBtn"));
    waitUntilGone("spLayer");
    EXPECT_FALSE(lockCoverOf(showEntry(UpdoBox, 1)));
    EXPECT_EQ(progress().getCurGold(), 5000);
}

TEST_F(Pickers, TwoFingersOnALockedEntryOpenOneDialog) {
    startFreePlay();
    const Node& entry = showEntry(AccessoryBox, 2);
    tapWithTwoFingers(entry, entry);
    wait(0.5f);
    EXPECT_EQ(findNodes("CUnlockTools").size(), 1u);
}

TEST_F(Pickers, AVideoLendsWhatTheLevelDoesNotAllowYet) {
    store().setInt(kLevelKey, 5);
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    startFreePlay();
    for (const ToolKind box : {ColorBrush, GradientComb, UpdoBox}) {
        choose(box, 2);
        tap("CNeedToolUnlockLevelDialog>adSp.png");
        waitUntilGone("CNeedToolUnlockLevelDialog");
        EXPECT_FALSE(lockCoverOf(showEntry(box, 2)));
        // The loan covers the chosen entry alone; the next one keeps its lock.
        EXPECT_TRUE(lockCoverOf(showEntry(box, 3)));
    }
    const Node& color = showEntry(ColorBrush, 3);
    salon().onUnlockedColol(color);
    EXPECT_FALSE(lockCoverOf(color));
}

TEST_F(Pickers, ATubeDyesInItsOwnShade) {
    giveTube(1, 12);
    store().setInt("sgNumHb1", -50);
    startFreePlay();
    chooseTube(1);
    use(ColorBrush, customer().getHairLeft());
    const Rgb shaded = dye::setColorNewDlg(progress().getAllHairColors()[12], -50);
    EXPECT_EQ(customer().getHairLeft()->getHairColor(), shaded);
    // Red is the lowest byte: a shade of (10, 20, 30) gives 10 + 5120 + 1966080 = 1971210. An
    // argument of 0 leaves the shade as it is, and -100 turns it black.
    EXPECT_EQ(salon().setCarColorScence(0), shaded.r + 0x100 * shaded.g + 0x10000 * shaded.b);
    EXPECT_EQ(salon().setCarColorScence(-100), 0);
}

TEST_F(Pickers, AVideoThatEndsAfterTheSalonIsGoneReachesNothing) {
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    startFreePlay();
    choose(UpdoBox, 1);
    tap("adSp.png");
    // The salon goes while the video is still running, so its callbacks must be gone as well.
    open("empty");
    EXPECT_FALSE(VideoAdsHandler::getInstance().getVideoRewardedCallback());
    EXPECT_FALSE(VideoAdsHandler::getInstance().getVideoCancelCallback());
    // Lets the video come to its end with nobody left to tell.
    wait(3);
}

TEST_F(Pickers, DamagedListsDoNoHarm) {
    std::string ones;
    for (int count = 0; count < 500; ++count)
        ones += "1,";
    // Far more entries than either box has.
    store().setString("gradient", ones);
    store().setString("zx", ones);
    giveTube(0, 10);
    // A colour far outside the table. Of the two tubes given, only one is counted below.
    giveTube(5, 9999);
    store().setInt("createSg", std::numeric_limits<int>::max());
    startFreePlay();
    EXPECT_FALSE(lockCoverOf(showEntry(GradientComb, 4)));
    EXPECT_FALSE(lockCoverOf(showEntry(UpdoBox, 14)));
    chooseTube(1);
    EXPECT_EQ(tubeCount(), 1);
    EXPECT_EQ(get("lb").text(), "5");
}

TEST_F(Pickers, AnAccessoryIsBoughtPutOnAndTakenOff) {
    open("empty");
    progress().setUnlockedShiPin(26);
    startFreePlay();
    choose(AccessoryBox, 2);
    tap("CUnlockTools>unlockBtn");
    waitUntilGone("CUnlockTools");
    EXPECT_EQ(customer().getShiPinIndex(), 0);
    // Choosing puts an accessory on, another choice replaces it, and choosing the worn one again
    // takes it off.
    for (const auto& [chosen, worn] : {std::pair{2, 2}, std::pair{26, 26}, std::pair{26, 0}}) {
        choose(AccessoryBox, chosen);
        EXPECT_EQ(customer().getShiPinIndex(), worn);
    }
}

TEST_F(Pickers, ClipsNeedABraidAndLeaveWithTheLastOfTheirSide) {
    open("empty");
    progress().setUnlockedBianzi(4);
    startFreePlay();
    // A record that cannot be parsed reads as no clips at all.
    const auto clips = [this] { return HairstyleRecord::parse(salon().baocunJl()).value_or(HairstyleRecord{}).clips; };
    // She has no braid yet, so the choice only brings up a message that has to be confirmed.
    choose(ClipBox, 4);
    tap("spqueding.png");

    // Two braids on the left and one on the right, so that one side can lose a braid and still
    // keep its clip.
    for (const CHair* piece : {customer().getHairLeft(), customer().getHairTopLeft(), customer().getHairRight()})
        use(Braid, piece);
    choose(ClipBox, 4);
    choose(ClipBox, 7);
    tap("CUnlockTools>unlockBtn");
    waitUntilGone("CUnlockTools");
    EXPECT_EQ(clips(), (ClipSlots{4, 4})) << "buying does not put it on";
    choose(ClipBox, 7);
    EXPECT_EQ(clips(), (ClipSlots{7, 7}));

    // Using the tool on a braid undoes it. The left side still has its other braid and keeps clip
    // 7; the right side has none left and loses its clip.
    use(Braid, customer().braidAt(CHair::HairPosTopLeft));
    use(Braid, customer().braidAt(CHair::HairPosRight));
    EXPECT_EQ(clips(), (ClipSlots{7, 0}));
    EXPECT_FALSE(customer().clipAt(1));
    choose(ClipBox, 0);
    EXPECT_EQ(clips(), ClipSlots{});
    EXPECT_FALSE(customer().clipAt(0));
}

} // namespace
