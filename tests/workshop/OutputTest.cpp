/*
 * Two small pictures are produced twice, plain and scrambled, and decoding the scrambled bytes has
 * to give back the plain ones exactly. Both tests rely on the registration made by kAssets. The
 * second adds the same names again to provoke the duplicate error.
 */
#include "Classes/app/AssetScrambling.h"
#include "art/core/Studio.h"
#include "art/core/Workshop.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace art {
namespace {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void addSwatches(Studio& studio) {
    for (const char* name : {"swatch.png", "swatch.jpg"})
        studio.picture(name, 16, 16, [](Canvas& c) { c.paint(vertical({kRose, kSky})); });
}

const Assets kAssets(addSwatches);

TEST(Workshop, TheGameUnscramblesWhatItScrambles) {
    const TemporaryDirectory plain;
    const TemporaryDirectory scrambled;
    Order order;
    order.assetFolder = plain.path();
    fulfil(order);
    order.assetFolder = scrambled.path();
    order.scramble = true;
    fulfil(order);

    for (const char* name : {"swatch.png", "swatch.jpg"}) {
        std::vector<std::uint8_t> bytes = bytesOf(scrambled.path() / name);
        // Without this check, scrambling that changed nothing would pass, as would two missing
        // files, which bytesOf reads as empty.
        ASSERT_NE(bytes, bytesOf(plain.path() / name));
        std::uint64_t size = bytes.size();
        vkt_DataDecodeFun(name, bytes.data(), size, SALON_SCRAMBLE_KEY);
        bytes.resize(size);
        EXPECT_EQ(bytes, bytesOf(plain.path() / name));
    }
}

TEST(Workshop, ANameMadeTwiceIsAnError) {
    // A local static is built when control first gets here, so the duplicate names do not exist
    // while the test above runs first.
    static const Assets kAgain(addSwatches);
    EXPECT_THAT(Studio::allJobs, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("swatch.png")));
}

} // namespace
} // namespace art
