/*
 * Plays whole visits to the salon and checks what must survive them: the finished look, the
 * target, the reward and the order in which dialogs open and close. Looks are compared as
 * pictures, pixel by pixel, and scenes and dialogs are found by their node names. Several tests
 * press two things at once or the same thing twice, because only one of them may take effect.
 * Waits give animations and dialogs time to end before anything is checked.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CCompareDlg.h"
#include "Classes/popups/SalonPreload.h"

#include <set>

namespace {

using enum ToolKind;

class Play : public SalonTest {
protected:
    /// Her face moves, so it is left out.
    std::vector<Rgba> portrait() {
        customer().getRoleLian()->setVisible(false);
        // Pictures from different visits can only be equal if they have the same size.
        customer().setSize(windowSize());
        return engine::snapshot(customer()).pixels;
    }
};

// Uses every kind of styling that a record has to carry, then restores the look from that record
// and compares the pictures.
TEST_F(Play, AFreeLookComesBackAsTheSamePicture) {
    giveTube(3, 15);
    store().setString("gradient", "1,");
    store().setString("zx", "0,0,0,0,1,");
    open("empty");
    progress().setUnlockedBianzi(2);
    progress().setUnlockedShiPin(3);
    startFreePlay();
    use(CurlIron, customer().getHairBack());
    use(Braid, customer().getHairRight());
    use(Growth, customer().braidAt(CHair::HairPosRight));
    chooseTube(1);
    use(ColorBrush, customer().braidAt(CHair::HairPosRight));
    choose(GradientComb, 0);
    use(GradientComb, customer().getHairTopLeft());
    choose(UpdoBox, 5);
    choose(ClipBox, 2);
    choose(AccessoryBox, 3);
    const std::vector<Rgba> styled = portrait();
    finish();
    EXPECT_TRUE(find("ClothingSc"));
    EXPECT_EQ(progress().getPfCs(), 1);
    const std::string record = store().getString(finishedLookKey());

    open("salon-restyle");
    // A plain comparison, as EXPECT_EQ would print the pixels of both pictures on failure.
    EXPECT_TRUE(portrait() == styled);
    // These changes must be lost in the replay, and so must not reach the record either.
    use(Thinning, customer().getHairLeft());
    use(Braid, customer().getHairLeft());
    choose(UpdoBox, 5);
    replay();
    EXPECT_TRUE(portrait() == styled) << "a replay goes back to the restored look";
    finish();
    EXPECT_EQ(store().getString(finishedLookKey()), record);
    EXPECT_EQ(progress().getPfCs(), 1) << "a restyle does not count towards the rating prompt";
}

TEST_F(Play, TheTargetAsksOnlyForWhatTheLevelAllows) {
    open("empty");
    for (const int level : {5, 6, 7, 9}) {
        progress().setLevel(level);
        std::set<int> updos;
        // The target is drawn at random, so one visit would show too little.
        for (int visit = 0; visit < 12; ++visit) {
            open("salon");
            const std::vector<Rgb>& table = progress().getAllHairColors();
            // Entry 0 is left out. Level 9 allows entries 1 to 3 and level 7 entry 1; at levels 5
            // and 6 the range is empty and her own colour is all that remains.
            std::vector<Rgb> allowed(table.begin() + 1, table.begin() + std::max(level - 5, 1));
            allowed.push_back(customer().getHairBack()->getHairColor());
            const CRole& target = *salon().target();
            for (const CHair* piece : target.pieces())
                EXPECT_THAT(allowed, testing::Contains(piece->getHairColor())) << level;
            EXPECT_EQ(target.getHairBack()->getHairColor(), target.getHairBackRight()->getHairColor());
            updos.insert(target.getzaoXing());
        }
        // Up to level 5 all visits give the same updo; from level 6 on they vary.
        EXPECT_EQ(updos.size() > 1, level >= 6) << level;
    }
}

TEST_F(Play, ThePreviewClosesByItselfOnlyTheFirstTime) {
    startLevelPlay();
    tap("m_targetRoleBg");
    wait(5);
    // The open preview has taken the target away from the salon, and five seconds do not close it.
    // Closing it by hand puts the target back in its frame.
    EXPECT_FALSE(salon().target());
    tap("CShowTargetDlg>guanbi.png");
    ASSERT_TRUE(salon().target());
    EXPECT_TRUE(salon().target()->isDescendantOf(get("m_targetRoleBg")));
}

TEST_F(Play, TheRewardIsDoubledOnceAndOnlyForAWatchedVideo) {
    scriptedHost().setVideoOutcome(VideoOutcome::Canceled);
    startLevelPlay();
    finish();
    const int reward = find<CCompareDlg>("dCCompareDlg")->getAddgold();
    wait(6);
    EXPECT_FALSE(store().contains(finishedLookKey()));

    // Neither closing the offer nor cancelling the video uses it up: the button has to come back,
    // and only the plain reward is paid.
    tap("m_CoinExp");
    tap("backLayerForProspects>guanbi.png");
    tap("m_CoinExp");
    tap("spanzi.png");
    waitFor("m_CoinExp");
    EXPECT_EQ(progress().getCurGold(), 5000 + reward);

    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    tap("m_CoinExp");
    tap("spanzi.png");
    wait(10);
    EXPECT_EQ(progress().getCurGold(), 5000 + 2 * reward);
    EXPECT_FALSE(find("m_CoinExp"));

    // The weak reference shows whether the old scene is really destroyed when the next visit
    // begins.
    const Weak<CGameScene> first = &salon();
    tap("wc_t_19.png");
    waitFor("CShowTargetDlg");
    EXPECT_FALSE(first);
    // The end of the old scene must not disturb the pointer to the new one.
    EXPECT_EQ(progress().m_gameScene, &salon());
}

TEST_F(Play, ThePhotoButtonWorksAfterTheWashAndOnceAtATime) {
    open("salon-free");
    const auto framesAfterTwoTaps = [this] {
        tap("sy/zhaoxiang_anniu_1.png");
        tap("sy/zhaoxiang_anniu_1.png");
        wait(1.5f);
        return findNodes("CPhotoView").size();
    };
    // During the wash the button does nothing.
    EXPECT_EQ(framesAfterTwoTaps(), 0u);
    skipWash();
    EXPECT_EQ(framesAfterTwoTaps(), 1u);
    // The back key closes the photo without asking whether to leave, and the button works again
    // afterwards.
    salon().onkeyBack();
    EXPECT_FALSE(find("CPhotoView") || find("backLayerForTcLayer"));
    EXPECT_EQ(framesAfterTwoTaps(), 1u);
}

TEST_F(Play, ABannerLowersTheTargetOnce) {
    open("salon");
    const Node* frame = salon().target()->parent();
    const float before = frame->position().y;
    // A second notice of the banner must not move the frame by another 95.
    for (int banners = 0; banners < 2; ++banners) {
        CPlatformDelegate::getInstance().onBannerShow();
        wait(2);
        EXPECT_NEAR(frame->position().y, before - 95, 0.1f);
    }
    open("salon");
    EXPECT_NEAR(salon().target()->parent()->position().y, before - 95, 0.1f) << "the banner is there already";
}

TEST_F(Play, TheFinishWaitsWhileThePreviewHasTheTarget) {
    startLevelPlay();
    turnToLastPage();
    // Both buttons are hit together. The preview takes the target, and without it there is nothing
    // to compare the customer with, so the finish has to wait.
    tapWithTwoFingers(get("m_targetRoleBg"), get("m_finishBtn"));
    wait(0.5f);
    EXPECT_FALSE(find("dCCompareDlg"));
    tap("CShowTargetDlg>guanbi.png");
    finish();
    EXPECT_TRUE(find("dCCompareDlg"));
}

TEST_F(Play, TheHomeButtonClosesADialogFirstAndThenAsks) {
    startFreePlay();
    salon().onAddZs();
    waitFor("AddZsDialog");
    // The first press closes the dialog, the second asks whether to leave, and the third takes the
    // question back.
    for (const bool asking : {false, true, false}) {
        salon().onkeyBack();
        EXPECT_FALSE(find("AddZsDialog"));
        EXPECT_EQ(find("backLayerForTcLayer") != nullptr, asking);
    }
    salon().onkeyBack();
    tap("tuichuyouxi_1_4.png");
    // Her way out has begun, so another press must not bring the question up again.
    salon().onkeyBack();
    EXPECT_FALSE(find("backLayerForTcLayer")) << "she is leaving already";
    waitFor("CMainScene");
}

TEST_F(Play, ThePreloaderLoadsEveryPictureBeforeItCallsBack) {
    open("empty");
    allowMissing("nothing.png");
    TexturePreloadList pictures = prepareFirstSalonVisit();
    // A missing picture in the middle must not stop the loading of those behind it.
    pictures.insert(pictures.begin() + 3, "nothing.png");
    int calls = 0;
    LoadingDlg* dialog = scene()->add(LoadingDlg::create(pictures));
    // The callback must come once, when the first and the last picture are both loaded. It refers
    // to the locals of this test, which outlive the wait below.
    dialog->setLoadResCallBack([&] {
        ++calls;
        EXPECT_TRUE(textures().find(pictures.front()) && textures().find(pictures.back()));
    });
    wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog->visible());
}

} // namespace
