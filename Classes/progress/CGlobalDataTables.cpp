/*
 * Fills the colour and accessory tables and reads them back. buildTables has to run once before
 * the lookups. It turns the hair colours into Rgb at once, but keeps the gradients as text, which
 * getGradientHairColors parses on each call. The accessory groups it sets are what
 * getShiPinNumByToolIndex walks.
 */
#include "Classes/progress/CGlobalData.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

/// White for no dye, the eight built-in dyes, and then the mix of each two of them.
constexpr std::array kHairColors{"ffffff", "a60d0b", "0a3eab", "65be2a", "43271a", "f672e2", "33c1df", "f2ae4b",
                                 "4812a2", "1f1a4d", "230d0d", "69202e", "9f2958", "7c49bb", "db5f2d", "8b3496",
                                 "008096", "0a2638", "cd7beb", "4f83c7", "b3ba60", "694ee7", "221e1a", "4b3d11",
                                 "308267", "bed000", "0d5649", "ae586a", "34383f", "9c6b4d", "431b39", "b79dff",
                                 "ffaf8e", "aa0d72", "57b79d", "59637b", "cc4d9d"};

/// The comb offers the first five.
constexpr std::array kGradients{"ff8ef6;57b6ff", "5094f2;00a753", "0a3eab;ef4fcb", "7de8dd;fca0ec", "ffd35d;fd44ba",
                                "a60d0b;0a3eab", "a60d0b;0a3eab", "a60d0b;0a3eab", "a60d0b;0a3eab", "a60d0b;0a3eab"};

constexpr std::size_t kHexColorLength = 6;
constexpr int kHexBase = 16;

} // namespace

void CGlobalData::buildTables() {
    // A second call would append the whole list again, whereas the two tables below are replaced.
    for (const char* text : kHairColors)
        m_allHairColors.push_back(createColor3B_hexStr(text));
    m_gradientHairColors.assign(kGradients.begin(), kGradients.end());
    m_shiPinGroups = {{1, {1, 10, 27}}, {2, {2, 11, 25}}, {3, {3, 12, 26}},
                      {4, {4, 13}},     {5, {5, 14, 24}}, {6, {6, 15, 22}},
                      {7, {7, 8}},      {8, {9, 23}},     {9, {16, 17, 18, 19, 20, 21}}};
}

int CGlobalData::hex_char_value(char digit) {
    // strtol reads up to a terminator, so the digit needs its own. 'f' gives 15, and a character
    // that is no hex digit gives 0.
    const std::array text{digit, '\0'};
    return static_cast<int>(std::strtol(text.data(), nullptr, kHexBase));
}

Rgb CGlobalData::createColor3B_hexStr(std::string_view text) {
    if (text.size() != kHexColorLength)
        return kBlack;
    std::uint32_t hex = 0;
    for (const char digit : text)
        hex = hex * kHexBase + hex_char_value(digit);
    return Rgb::fromHex(hex);
}

void CGlobalData::getGradientHairColors(std::vector<Rgb>& out, int index) const {
    if (index < 0 || index >= std::ssize(m_gradientHairColors)) {
        out.insert(out.end(), {kWhite, kWhite});
        return;
    }
    const std::string_view pair = m_gradientHairColors[index];
    out.push_back(createColor3B_hexStr(pair.substr(0, kHexColorLength)));
    // The 1 skips the semicolon: in "ff8ef6;57b6ff" the second colour starts at position 7.
    out.push_back(createColor3B_hexStr(pair.substr(kHexColorLength + 1)));
}

int CGlobalData::getShiPinNumByToolIndex(int listIndex) const {
    // Clamping to at least 1 first keeps the unsigned place from wrapping round. List index 5
    // becomes place 4, passes the three numbers of group 1, and finds 11 at place 1 of group 2.
    std::size_t place = std::max(std::min(listIndex, m_maxShiPinNum), 1) - 1;
    for (const auto& [key, numbers] : m_shiPinGroups) {
        if (place < numbers.size())
            return numbers[place];
        place -= numbers.size();
    }
    return -1;
}
