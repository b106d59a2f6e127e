/*
 * Converts integer lists to and from comma-separated strings in the key-value store; the caller's
 * span decides how many entries are read or written.
 */
#include "Classes/progress/UnlockList.h"

#include "Classes/mycode/Prelude.h"
#include "Classes/mycode/Text.h"

#include <algorithm>

void readUnlockList(const std::string& key, std::span<int> values, std::string_view fallback) {
    const std::string stored = store().getString(key);
    std::ranges::copy(parseIntegersPadded(stored.empty() ? fallback : stored, ',', values.size()), values.begin());
}

void writeUnlockList(const std::string& key, std::span<const int> values) {
    store().setString(key, terminateIntegers(values, ','));
}
