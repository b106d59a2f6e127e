#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// printf into a string; the compiler checks the arguments against the pattern.
[[nodiscard, gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

std::string toStr(int number);

/// The pieces that end in `separator`. What follows the last separator is not one of them.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);

/// `text` without any `character`.
std::string vkt_RemoveChar(std::string text, char character);

/// Reads up to `maxCount` integers from a stored list such as "1,0,2" or "4/7/"; empty fields are skipped.
/// A field without a leading number, or with one too large for an int, reads as 0.
std::vector<int> parseIntegers(std::string_view text, char separator, std::size_t maxCount);

/// Like `parseIntegers`, but always `count` values: those that the text lacks are 0.
std::vector<int> parseIntegersPadded(std::string_view text, char separator, std::size_t count);

/// "1,0,2": separators between the values only.
std::string joinIntegers(std::span<const int> values, char separator);

/// "1,0,2,": a separator after every value.
std::string terminateIntegers(std::span<const int> values, char separator);
