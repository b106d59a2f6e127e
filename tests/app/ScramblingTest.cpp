/*
 * Checks the decoding of asset files that end in the trailer "dataencrypto": the trailer is cut
 * off and the bytes before it are XORed with the key. The first tests call the decoders on bytes
 * in memory, and the last one loads a scrambled picture through the image reader.
 */
#include "Classes/app/AssetScrambling.h"
#include "Classes/mycode/Prelude.h"
#include "tests/support/GameTest.h"

#include <fstream>

namespace {

std::string decoded(const std::string& file, int key) {
    engine::Bytes bytes(file.begin(), file.end());
    std::uint64_t size = bytes.size();
    vkt_DataDecodeFun("", bytes.data(), size, key);
    bytes.resize(size);
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(Unscrambling, ActsOnlyOnFilesThatEndInTheTrailer) {
    // Only the key's low byte counts: 0x61 ^ 0x20 = 0x41 turns "a" into "A", and the low byte of
    // -256 is 0, which changes nothing.
    EXPECT_EQ(decoded("abdataencrypto", 0x7720), "AB");
    EXPECT_EQ(decoded("abdataencrypto", -256), "ab");
    EXPECT_EQ(decoded("dataencrypto", 1), "");
    for (const char* plain : {"", "encrypto", "abdataencrypto\n", "abDATAENCRYPTO"})
        EXPECT_EQ(decoded(plain, 1), plain);
}

TEST(Unscrambling, ATextIsTerminatedOnlyWhereThereIsRoom) {
    for (const auto& [file, length] : {std::pair<std::string, int>("abdataencrypto", 2), {"plain", 5}}) {
        engine::Bytes bytes(file.begin(), file.end());
        bytes.push_back('!');
        auto size = static_cast<std::int64_t>(file.size());
        vkt_DataDecodeFun_plist("", bytes.data(), size, 1);
        ASSERT_EQ(size, length);
        // The cut trailer leaves room for a zero after the text. A plain file has none, so the
        // guard byte behind it must survive.
        EXPECT_EQ(bytes[size], file == "plain" ? '!' : 0);
    }
}

using ScrambledPicture = GameTest;

TEST_F(ScrambledPicture, LoadsThroughTheRealReaderUnderItsExactExtension) {
    open("empty");
    const std::string folder = files().writableDirectory();
    const Rgba color{1, 2, 3, 255};
    ASSERT_TRUE(Image(2, 2, color).savePng(folder + "/plain.png"));
    std::string bytes = files().readText(folder + "/plain.png").value_or("");
    // XOR undoes itself, so scrambling uses the same step as decoding.
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ assetScrambleKey());
    for (const char* name : {"/a.png", "/a.PNG"})
        std::ofstream(folder + name, std::ios::binary) << bytes << "dataencrypto";

    EXPECT_EQ(Image::load(folder + "/a.png").value_or(Image(2, 2)).at(1, 1), color);
    allowMissing(folder + "/a.PNG");
    EXPECT_FALSE(Image::load(folder + "/a.PNG"));
}
