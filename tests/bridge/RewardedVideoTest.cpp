/*
 * Plays rewarded videos on the scripted host and checks which callbacks run, when they run and
 * what blocks touches meanwhile. VideoAdsHandler shows a video or waits up to about five seconds
 * for one to load, and passes the outcome on half a second after the host's report. requestVideo
 * adds a delay, an owner and a blocker to remove. The fixture's callbacks append a word to
 * m_outcomes, so doubled or wrong calls show up in the text.
 */
#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/HostReports.h"
#include "Classes/bridge/VideoAdsHandler.h"
#include "Classes/bridge/VideoRequest.h"
#include "tests/support/GameTest.h"

namespace {

// The time from showing a video to the host's report on it.
constexpr float kVideoSeconds = ScriptedHost::kStepsPerVideo * engine::kStepSeconds;

class RewardedVideoTest : public GameTest {
protected:
    RewardedVideoTest() { open("empty"); }

    void showVideo(VideoOutcome outcome) {
        scriptedHost().setVideoOutcome(outcome);
        VideoAdsHandler::getInstance().showVideo([this](auto&) { m_outcomes += "rewarded "; },
                                                 [this](auto&) { m_outcomes += "cancelled "; }, "");
    }

    void request(engine::Node& owner, engine::Node* blocker) {
        requestVideo(owner, blocker,
                     {.delay = 1,
                      .onRewarded = [this] { m_outcomes += "rewarded "; },
                      .onCancelled = [this] { m_outcomes += "cancelled "; }});
    }

    std::string m_outcomes;
};

TEST_F(RewardedVideoTest, TouchesAreBlockedUntilHalfASecondAfterTheReport) {
    int touches = 0;
    // Would take any touch that gets through, so the final count of 0 proves that the taps during
    // the videos were stopped.
    scene()->listen({.began = [&](const engine::Touch&) { return ++touches > 0; }});
    for (const VideoOutcome outcome : {VideoOutcome::Viewed, VideoOutcome::Canceled}) {
        m_outcomes.clear();
        showVideo(outcome);
        EXPECT_FALSE(find("dialog_progress"));
        tap(engine::Vec2(100, 100));
        // 0.35 seconds after the report is still too early; the next wait reaches the half second.
        wait(kVideoSeconds + 0.35f);
        EXPECT_EQ(m_outcomes, "");
        wait(0.15f);
        EXPECT_EQ(m_outcomes, outcome == VideoOutcome::Viewed ? "rewarded " : "cancelled ");
        EXPECT_FALSE(find("dialog_banLayer"));
    }
    EXPECT_EQ(touches, 0);
}

TEST_F(RewardedVideoTest, AVideoThatLoadsInTimeIsShown) {
    showVideo(VideoOutcome::None);
    wait(3);
    EXPECT_NE(get("dialog_progress>circle_progress.png").rotation(), 0);
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    // Runs to 8 seconds, past the five second limit, so a time-out that was not called off would
    // raise its alert.
    wait(5);
    EXPECT_EQ(m_outcomes, "rewarded ");
    EXPECT_THAT(scriptedHost().alerts(), testing::IsEmpty());
}

TEST_F(RewardedVideoTest, WithoutAVideoItGivesUpAfterFiveSecondsAndIgnoresALateOne) {
    showVideo(VideoOutcome::None);
    wait(5);
    EXPECT_EQ(m_outcomes, "");
    wait(0.3f);
    EXPECT_FALSE(find("dialog_progress"));
    EXPECT_THAT(scriptedHost().alerts(), testing::ElementsAre("Video cannot be loaded!"));

    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    // The video has become available too late: the request ends as cancelled and no reward
    // follows.
    wait(3);
    EXPECT_EQ(m_outcomes, "cancelled ");
}

TEST_F(RewardedVideoTest, ASecondRequestIsNotCancelledByTheTimeOutOfTheFirst) {
    showVideo(VideoOutcome::None);
    wait(3);
    showVideo(VideoOutcome::None);
    // Six seconds after the first request but three after the second: the first one's time-out has
    // passed, and the second one's has not.
    wait(3);
    scriptedHost().setVideoOutcome(VideoOutcome::Viewed);
    wait(5);
    EXPECT_EQ(m_outcomes, "rewarded ");
}

TEST_F(RewardedVideoTest, ReportsAfterTheScreenHasLeftAreDropped) {
    showVideo(VideoOutcome::Viewed);
    CAdsDelegate::getInstance().leaveScene();
    wait(2);
    showVideo(VideoOutcome::Viewed);
    // The report has come but its half second is not over, so the callbacks are dropped while the
    // outcome is on its way.
    wait(kVideoSeconds + 0.2f);
    VideoAdsHandler::getInstance().cleanVideoCallbacks();
    wait(2);
    EXPECT_EQ(m_outcomes, "");
}

TEST_F(RewardedVideoTest, ADroppedRequestLeavesNoBlockerAndNoLateAlert) {
    for (const VideoOutcome outcome : {VideoOutcome::Viewed, VideoOutcome::None}) {
        showVideo(outcome);
        VideoAdsHandler::getInstance().cleanVideoCallbacks();
        EXPECT_FALSE(find("ProgressTouchDialog"));
        // Outlasts both the video and the five second limit, so a late alert would be caught.
        wait(6);
    }
    EXPECT_THAT(scriptedHost().alerts(), testing::IsEmpty());
}

TEST_F(RewardedVideoTest, AFollowUpRemovesTheBlockerAndSurvivesASecondReport) {
    // A weak reference turns false when the layer is destroyed, so it can be tested after the
    // removal.
    const engine::Weak blocker = scene()->add(engine::make<engine::Layer>());
    request(*scene(), blocker);
    wait(kVideoSeconds + 0.1f);
    hostReport::videoCanceled();
    // Now 1.4 seconds after the report. The follow-up is due at 1.5, half a second for the outcome
    // and one for the delay, so the blocker is still there.
    wait(1.3f);
    EXPECT_TRUE(blocker);
    wait(1);
    EXPECT_FALSE(blocker);
    EXPECT_EQ(m_outcomes, "rewarded ");
}

TEST_F(RewardedVideoTest, AFollowUpNeverReachesADeadOwner) {
    // The owner goes once before the report, and once between the outcome at 0.5 seconds after it
    // and the follow-up at 1.5.
    for (const float lifeSeconds : {0.1f, kVideoSeconds + 1}) {
        auto* owner = scene()->add(engine::make<engine::Node>());
        request(*owner, nullptr);
        wait(lifeSeconds);
        owner->remove();
        wait(3);
    }
    EXPECT_EQ(m_outcomes, "");
}

} // namespace
