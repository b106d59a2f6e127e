/*
 * Tests how the file layer finds, reads and decodes files, using a temporary folder as its root. A
 * name is looked up in the root first and then in the search paths, and the contents pass through
 * a decoder if the extension is registered.
 */
#include "engine/files/Files.h"
#include "tests/support/FileContents.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace {

class FilesTest : public testing::Test {
protected:
    FilesTest() { m_files.setAssetRoot(m_root.path()); }
    void put(const std::string& name, std::string_view contents) { writeFile(m_root.path() / name, contents); }

    TemporaryDirectory m_root;
    engine::Files m_files;
};

TEST_F(FilesTest, TheRootComesFirstAndThenTheSearchPathsInOrder) {
    // Each file contains its own path, so the text that is read tells which one was found.
    for (const char* name : {"a", "first/a", "first/b", "second/b", "second/c"})
        put(name, name);
    m_files.addSearchPath("first");
    m_files.addSearchPath("second");

    EXPECT_EQ(m_files.readText("a"), "a");
    EXPECT_EQ(m_files.readText("b"), "first/b");
    EXPECT_EQ(m_files.readText("c"), "second/c");
    // A full path skips the search, which would have answered with first/b.
    EXPECT_EQ(m_files.readText((m_root.path() / "second/b").string()), "second/b");
    // A folder does not count as a file.
    EXPECT_FALSE(m_files.exists("first"));
}

TEST_F(FilesTest, AMissingFileIsLoggedOnceAndOnlyWhenItIsRead) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_files.exists("optional.ttf"));
    EXPECT_FALSE(m_files.read("gone.png"));
    EXPECT_FALSE(m_files.read("gone.png"));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(m_files.missing(), testing::ElementsAre("gone.png"));
    // Two reads and one existence check make a single line.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

TEST_F(FilesTest, OnlyRegisteredExtensionsAreDecoded) {
    m_files.setDecoder([](const std::string&, std::uint8_t* data, std::uint64_t& size, int key) {
        // Writes the key over the first byte and shortens the data to two, so "abc" with the key Y
        // becomes "Yb". This shows that both the new bytes and the new size are used.
        data[0] = static_cast<std::uint8_t>(key);
        size = 2;
    });
    m_files.registerExtension("png", 'X');
    // The later key replaces the earlier one.
    m_files.registerExtension("png", 'Y');

    // What counts is the part after the last dot, in exactly this case. A bare "png" has no
    // extension.
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "Yb"}, {"a.b.png", "Yb"}, {"a.PNG", "abc"}, {"png", "abc"}, {"a.png.txt", "abc"}};
    for (const auto& [name, expected] : cases) {
        put(name, "abc");
        EXPECT_EQ(m_files.readText(name), expected) << name;
    }
}

} // namespace
