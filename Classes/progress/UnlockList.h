#pragma once

#include <span>
#include <string>
#include <string_view>

/// Fills `values` from the unlock list under `key`, or from `fallback` while that is missing or empty.
/// Entries that the text does not reach become 0.
void readUnlockList(const std::string& key, std::span<int> values, std::string_view fallback = {});

/// Stores every value followed by a comma.
void writeUnlockList(const std::string& key, std::span<const int> values);
