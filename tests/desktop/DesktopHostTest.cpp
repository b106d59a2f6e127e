/*
 * Runs the game's platform and ad delegates against the real desktop host in place of the scripted
 * one. The fixture gives the host a temporary album and an opener that only notes each address, so
 * nothing leaves the test. Ad callbacks write to one string, whose order and length show which
 * reports came and how often. The engine holds a plain pointer to the host, so the host is set
 * again after each rebuild and replaced before the fixture's members go.
 */
#include "desktop/DesktopHost.h"
#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/HostClasses.h"
#include "tests/support/FileContents.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

class DesktopHostTest : public GameTest {
protected:
    DesktopHostTest() { useHost("", ""); }
    // This body runs before m_desktop is destroyed, so the engine is not left pointing at a dead
    // host.
    ~DesktopHostTest() override { engine::setHost(&scriptedHost()); }

    void useHost(const std::string& ratingUrl, const std::string& feedbackAddress) {
        const auto openUri = [this](const std::string& uri) {
            m_opened.push_back(uri);
            return true;
        };
        m_desktop.emplace(DesktopSettings{{"en", "GB"}, m_album, ratingUrl, feedbackAddress, openUri});
        engine::setHost(&*m_desktop);
        open("empty");
    }

    /// Loads a video and shows it, noting every report in `m_reports`.
    void startVideo() {
        CAdsDelegate& ads = CAdsDelegate::getInstance();
        ads.rewardedAdViewedCallback = [this] { m_reports += "viewed "; };
        ads.rewardedAdCanceledCallback = [this] { m_reports += "canceled "; };
        ads.startLoadAds();
        waitUntil([&] { return ads.isRewardedAdLoaded(); });
        ads.showReardedAd();
        // Showing the video uses it up, so it no longer counts as loaded.
        EXPECT_FALSE(ads.isRewardedAdLoaded());
    }

    static CPlatformDelegate& platform() { return CPlatformDelegate::getInstance(); }

    TemporaryDirectory m_home;
    // Built from m_home, so it must be declared after it.
    const fs::path m_album = m_home.path() / "Pictures/Hair Salon";
    std::vector<std::string> m_opened;
    std::string m_reports;
    // Declared last and so destroyed first, while m_opened, which its opener writes to, still
    // exists.
    std::optional<DesktopHost> m_desktop;
};

TEST_F(DesktopHostTest, AnInterludeWatchedToTheEndIsViewedOnce) {
    // Appending makes the string non-empty, so the listener claims the touch. The empty report
    // after the tap shows that the interlude kept the touch from the scene.
    scene()->listen({.began = [this](const engine::Touch&) { return !(m_reports += "touched ").empty(); }});
    startVideo();
    EXPECT_TRUE(find("Interlude>5"));
    tap(engine::Vec2(360, 640));
    wait(4.8f);
    EXPECT_TRUE(find("Interlude>1"));
    EXPECT_EQ(m_reports, "");

    wait(0.5f);
    EXPECT_FALSE(find("Interlude"));
    EXPECT_TRUE(CAdsDelegate::getInstance().isRewardedAdLoaded());
    // Longer than a whole interlude, so a second report would have arrived by now.
    wait(6);
    EXPECT_EQ(m_reports, "viewed ");
}

TEST_F(DesktopHostTest, AClosedInterludeIsCanceledOnceInALaterFrame) {
    const auto hearKey = [this](engine::Key) { m_reports += "key "; };
    scene()->listenToKeys({.pressed = hearKey, .released = hearKey});
    startVideo();
    engine::input().keyDown(engine::Key::Back);
    engine::input().keyUp(engine::Key::Back);
    EXPECT_FALSE(find("Interlude"));
    // The interlude is gone at once, but its callback must not run inside the key handler. The
    // final string also shows that the scene never heard the key.
    EXPECT_EQ(m_reports, "");
    wait(1);

    startVideo();
    wait(4.5f);
    tap("host/close.png");
    // Runs past the five seconds, so a closed interlude that still counted down would add a
    // "viewed".
    wait(6);
    EXPECT_EQ(m_reports, "canceled canceled ");
}

TEST_F(DesktopHostTest, AlertsTakeTurnsAndOutliveTheScene) {
    for (const char* text : {"First", "First", "照片已保存"})
        platform().doAlert(text);
    open("empty");
    wait(1);
    EXPECT_FALSE(find("照片已保存"));
    // One tap is enough to reach the next text, although "First" was asked for twice.
    tap("First");
    wait(1);
    EXPECT_TRUE(find("照片已保存"));
    waitUntilGone("Notice");
}

TEST_F(DesktopHostTest, TheAlbumNeverOverwritesAndStaysInItsFolder) {
    const fs::path photo = m_home.path() / "photo.png";
    for (const char* look : {"curls", "braids"}) {
        writeFile(photo, look);
        EXPECT_TRUE(platform().doCopyPictureToPhoto(photo, "../a b;$(c).png", false));
    }
    // The name keeps its odd characters but loses the "../". The second copy gets a number and
    // leaves the first one's contents alone.
    EXPECT_EQ(readFile(m_album / "a b;$(c).png"), "curls");
    EXPECT_EQ(readFile(m_album / "a b;$(c) (2).png"), "braids");

    EXPECT_FALSE(platform().doCopyPictureToPhoto(m_home.path() / "gone.png", "gone.png", false));
    fs::remove_all(m_album);
    // A plain file now has the album's name, so the folder cannot be made and the copy has to
    // report failure.
    writeFile(m_album, "a file in the album's place");
    EXPECT_FALSE(platform().doCopyPictureToPhoto(photo, "photo.png", false));
}

TEST_F(DesktopHostTest, OpensSharedPhotosAndTheParentsPage) {
    platform().doShareImage("../my photo.png", "", "");
    platform().openWebUrl(std::string(kParentsPageUrl));
    // The folder part of the name is dropped, the writable directory takes its place, and the
    // space is percent-encoded.
    const std::string photo = "file://" + engine::files().writableDirectory().string() + "/my%20photo.png";
    EXPECT_THAT(m_opened, ElementsAre(photo, EndsWith("/host/parents.html")));
    EXPECT_TRUE(engine::files().exists("host/parents.html"));
}

TEST_F(DesktopHostTest, RatingAndFeedbackNeedTheirBuildSettings) {
    // The answer follows the settings: false while they are blank, true once they are filled in.
    EXPECT_FALSE(platform().isNetworkConnected());
    platform().doRate();
    platform().doSendEmail();
    waitFor("Notice");

    useHost("https://example.org/rate", "us@example.org");
    EXPECT_TRUE(platform().isNetworkConnected());
    platform().doRate();
    platform().doSendEmail();
    // Exactly two entries, so the earlier calls with blank settings showed a notice and opened
    // nothing.
    EXPECT_THAT(m_opened, ElementsAre("https://example.org/rate", "mailto:us@example.org?subject=Hair%20Salon"));
}

} // namespace
