#pragma once

#include <cstdint>
#include <string>

/// Unscrambles a file in place if it ends with the scramble trailer, and leaves the count of valid bytes in `size`.
void vkt_DataDecodeFun(const std::string& path, std::uint8_t* data, std::uint64_t& size, int key);

/// The same for a text, which ends in a zero byte once it is unscrambled.
void vkt_DataDecodeFun_plist(const std::string& path, std::uint8_t* data, std::int64_t& size, int key);

/// A setting of the build, shared with the program that scrambles the pictures.
int assetScrambleKey();

/// Has the file reader unscramble PNG and JPEG files with that key.
void installAssetUnscrambling();
