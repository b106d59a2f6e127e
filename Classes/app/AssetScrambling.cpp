#include "Classes/app/AssetScrambling.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kTrailer = "dataencrypto";

} // namespace

void vkt_DataDecodeFun(const std::string& /*path*/, std::uint8_t* data, std::uint64_t& size, int key) {
    const std::span file(data, size);
    if (size < kTrailer.size() || !std::ranges::equal(file.last(kTrailer.size()), kTrailer))
        return;
    size -= kTrailer.size();
    for (std::uint8_t& byte : file.first(size))
        byte ^= static_cast<std::uint8_t>(key);
}

void vkt_DataDecodeFun_plist(const std::string& path, std::uint8_t* data, std::int64_t& size, int key) {
    auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(size, 0));
    const std::uint64_t before = count;
    vkt_DataDecodeFun(path, data, count, key);
    // Only a dropped trailer leaves room for the terminator.
    if (count == before)
        return;
    data[count] = 0;
    size = static_cast<std::int64_t>(count);
}

int assetScrambleKey() {
    return SALON_SCRAMBLE_KEY;
}

void installAssetUnscrambling() {
    engine::files().setDecoder(vkt_DataDecodeFun);
    for (const char* extension : {"png", "jpg"})
        engine::files().registerExtension(extension, assetScrambleKey());
}
