/*
 * Opens the photo dialog over an empty scene, saves or shares, and checks what reaches the
 * scripted host, the store and the disk. The path kept under preSaveImageFile links one photo to
 * the next: it tells a test where the new picture lies, and the dialog which older one to replace.
 */
#include "Classes/photo/CPhotoView.h"
#include "Classes/customer/CRole.h"
#include "tests/support/GameTest.h"
#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>

namespace {

class CPhotoViewTest : public GameTest {
protected:
    CPhotoView& showPortrait() {
        open("empty");
        auto* photo = make<CPhotoView>();
        photo->setTargetRole(CRole::create(), nullptr, nullptr);
        photo->show();
        wait(1);
        return *photo;
    }
};

TEST_F(CPhotoViewTest, TheSystemVersionDecidesTheButtons) {
    const struct {
        const char* version;
        bool shares;
        // The place of the save button as a part of the background's width: with a width of 600,
        // 0.8 means 480 and 0.5 means 300.
        float saveAt;
    } cases[] = {{"7.1", true, 0.8f}, {"10", true, 0.8f}, {"8.0", false, 0.5f}, {"", false, 0.8f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.version);
        scriptedHost().setAnswer("GetReleaseVersion", std::string(expected.version));
        const float width = showPortrait().getBackground()->width();
        EXPECT_EQ(find("pz_t_4.png") != nullptr, expected.shares);
        EXPECT_FLOAT_EQ(get("pz_t_5.png").parent()->position().x, width * expected.saveAt);
    }
}

TEST_F(CPhotoViewTest, ASecondPressMakesNoSecondPhoto) {
    CPhotoView& photo = showPortrait();
    photo.onsaved();
    // The handlers are called directly, without a touch, so the dialog itself has to remember that
    // a photo is already under way.
    photo.onsaved();
    photo.onfenxiang();
    waitUntilGone("CPhotoView");
    wait(1);
    EXPECT_EQ(scriptedHost().callsTo("copyToPhoto").size(), 1U);
    EXPECT_EQ(scriptedHost().alerts().size(), 1U);
}

TEST_F(CPhotoViewTest, ASharedPhotoIsWhatTheFrameShowed) {
    const Rect frame = showPortrait().getBackground()->windowBounds();
    // Taken before the tap, while the dialog still shows what the photo must match.
    const Image screen = screenshot();
    tap("pz_t_4.png");
    wait(1);

    const auto shares = scriptedHost().callsTo("doShareImage");
    ASSERT_EQ(shares.size(), 1U);
    // Date and time without padding; the seconds stay open because they depend on how long the
    // test has been running.
    EXPECT_THAT(std::get<std::string>(shares[0].arguments.at(0)), testing::MatchesRegex("2025_3_7_10_0_[0-9]+\\.png"));

    const std::optional<Image> photo = Image::load(store().getString("preSaveImageFile"));
    ASSERT_TRUE(photo);
    ASSERT_EQ(Size(photo->width, photo->height), frame.size());
    const int left = static_cast<int>(frame.x);
    // Window heights grow upwards, image rows downwards: on a screen 1280 high, an upper edge at
    // 1000 is row 280.
    const int top = screen.height - static_cast<int>(frame.maxY());
    // Below the close button, which the photo leaves out.
    for (int y = 100; y < photo->height; y += 61) {
        for (int x = 0; x < photo->width; x += 49) {
            EXPECT_NEAR(photo->at(x, y).g, screen.at(left + x, top + y).g, 3) << x << ", " << y;
            EXPECT_EQ(photo->at(x, y).a, 255) << x << ", " << y;
        }
    }
    EXPECT_THAT(scriptedHost().alerts(), testing::IsEmpty());
}

TEST_F(CPhotoViewTest, ANewPhotoReplacesTheLastOneButNoOtherFile) {
    namespace fs = std::filesystem;
    const TemporaryDirectory elsewhere;
    const fs::path ours = files().writableDirectory() / "2025_3_7_9_0_0.png";
    const fs::path theirs = elsewhere.path() / "holiday.png";
    for (const fs::path& file : {ours, theirs})
        std::ofstream(file) << "a photo";

    // The first path lies outside the writable directory and must survive. The second is one of
    // the dialog's own and must be gone once a new photo has replaced it.
    for (const fs::path& last : {theirs, ours}) {
        SCOPED_TRACE(last);
        store().setString("preSaveImageFile", last.string());
        showPortrait().onsaved();
        waitUntilGone("CPhotoView");
        wait(1);
        const fs::path taken = store().getString("preSaveImageFile");
        EXPECT_NE(taken, last);
        EXPECT_TRUE(fs::exists(taken));
    }
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_TRUE(fs::exists(theirs));
}

} // namespace
