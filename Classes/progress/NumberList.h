#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The number a text begins with, after blanks and one sign; 0 without digits. Too large a number saturates.
int leadingNumber(std::string_view text);

/// The numbers of a text such as "1,0,0,". Empty pieces are skipped.
std::vector<int> splitNumbers(std::string_view text, char separator);

/// Fills `values` from the unlock list under `key`, or from `fallback` while that is missing or empty.
/// Entries that the text does not reach become 0.
void readUnlockList(const std::string& key, std::span<int> values, std::string_view fallback = {});

/// Stores every value followed by a comma.
void writeUnlockList(const std::string& key, std::span<const int> values);
