/*
 * Saves a plain coloured node as a picture and checks the file, the album copy, the alerts and the
 * removal of the photo before it. The work runs a frame after the request, so the fixture's save
 * steps once and then tells which callback ran. The path of the last photo is kept in the store
 * under kLastPhotoKey, and the next successful save uses it to find the file to delete.
 */
#include "Classes/photo/PhotoWriter.h"

#include "Classes/mycode/StringTable.h"
#include "tests/support/GameTest.h"

#include <fstream>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Rgba kPhotoColor{10, 200, 30, 255};

class PhotoWriter : public GameTest {
protected:
    PhotoWriter() { open("empty"); }

    static fs::path inHome(const std::string& name) { return files().writableDirectory() / name; }
    // The width has a fraction on purpose: the picture must come out 30 wide, cut and not rounded.
    static Node* subject() { return make<ColorLayer>(kPhotoColor, Size(30.9f, 20)); }

    /// Answers which callbacks ran.
    std::string save(const std::string& name, bool copyToAlbum = true, bool showAlert = true) {
        std::string outcome;
        // The callbacks write to a local variable by reference, so the step that runs them must
        // come before the return.
        vkt_SaveToFile(
            subject(), [&] { outcome += "done"; }, name, copyToAlbum, showAlert, [&] { outcome += "failed"; });
        EXPECT_EQ(outcome, "") << "the work belongs to the next frame";
        step();
        return outcome;
    }
};

} // namespace

TEST_F(PhotoWriter, NamesThePhotoAfterTheTimeAndHandsItToTheAlbum) {
    setClock("2025-03-07T09:05:01");
    EXPECT_EQ(save(""), "done");
    // The parts of the time are written without leading zeros.
    const std::string path = inHome("2025_3_7_9_5_1.png");
    EXPECT_EQ(store().getString(kLastPhotoKey), path);
    // A photo that cannot be loaded becomes a 1 by 1 image, so the size check fails instead of the
    // test crashing.
    const Image photo = Image::load(path).value_or(Image(1, 1));
    EXPECT_EQ(Size(photo.width, photo.height), Size(30, 20));
    EXPECT_EQ(photo.at(0, 0), kPhotoColor);
    ASSERT_EQ(scriptedHost().callsTo("copyToPhoto").size(), 1U);
    EXPECT_THAT(scriptedHost().callsTo("copyToPhoto")[0].arguments, testing::Contains(engine::HostValue(path)));
    EXPECT_THAT(scriptedHost().alerts(), ElementsAre(testing::HasSubstr("saved in the album")));
}

TEST_F(PhotoWriter, AlertsOnlyAboutACopyThatWasToBeAnnounced) {
    scriptedHost().setAnswer("copyToPhoto", false);
    save("a.png", false, true);
    EXPECT_THAT(scriptedHost().callsTo("copyToPhoto"), IsEmpty());
    save("b.png", true, false);
    EXPECT_THAT(scriptedHost().alerts(), IsEmpty());
    // The outcome is still "done" when the album refuses the copy, because the file itself was
    // written.
    EXPECT_EQ(save("c.png"), "done");
    EXPECT_THAT(scriptedHost().alerts(), ElementsAre(getLocalString("saveFaild")));
}

TEST_F(PhotoWriter, KeepsExactlyTheNewestPhoto) {
    vkt_SaveToFile(subject(), "first.png", false, false, "album/");
    step();
    EXPECT_TRUE(fs::exists(inHome("album/first.png")));
    save("second.png");
    // The same name again: the previous photo is now the file just written, and deleting it would
    // lose the new one.
    save("second.png");
    EXPECT_FALSE(fs::exists(inHome("album/first.png")));
    EXPECT_TRUE(fs::exists(inHome("second.png")));
}

TEST_F(PhotoWriter, AFailedWriteKeepsThePreviousPhotoAndIsReported) {
    save("good.png", false);
    // A directory of that name makes the write fail. The alert comes although showAlert is false,
    // so that flag covers just the album copy.
    fs::create_directory(inHome("taken.png"));
    EXPECT_EQ(save("taken.png", true, false), "failed");
    EXPECT_TRUE(fs::exists(inHome("good.png")));
    EXPECT_EQ(store().getString(kLastPhotoKey), inHome("good.png"));
    EXPECT_THAT(scriptedHost().callsTo("copyToPhoto"), IsEmpty());
    EXPECT_THAT(scriptedHost().alerts(), ElementsAre(getLocalString("saveFaild")));
}

TEST_F(PhotoWriter, DeletesNothingButAPhotoInTheWritableDirectory) {
    const ::TemporaryDirectory elsewhere;
    const fs::path stranger = elsewhere.path() / "family.png";
    std::ofstream(stranger) << "precious";
    fs::create_directory_symlink(elsewhere.path(), inHome("link"));
    // Begins with the writable directory but climbs out of it through its ".." parts, so comparing
    // the start of the path is not enough. The path through the link leaves it without any "..".
    const fs::path climbing = inHome(fs::relative(stranger, files().writableDirectory()));
    for (const fs::path& stored : {stranger, climbing, inHome("link/family.png"), inHome("progress.db")}) {
        store().setString(kLastPhotoKey, stored.string());
        EXPECT_EQ(save("new.png"), "done");
        EXPECT_TRUE(fs::exists(stored)) << stored;
    }
}
