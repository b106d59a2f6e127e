/*
 * Keeps typed values in memory and writes changed ones to a file when asked. The first write to a
 * key after a commit records what the disk holds for it, and commit compares that record with the
 * current value to find the changes. Opening closes the former store first, then loads the new
 * file into memory; without a file, the same calls work on memory alone.
 */
#include "engine/store/Store.h"

#include "engine/store/StoreFile.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

// Defined here, where StoreFile is complete, as the unique_ptr needs that to destroy it.
Store::Store() = default;
Store::~Store() = default;

template <typename T>
const T* Store::find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto* value = find<std::int64_t>(key);
    // Integers are stored with 64 bits, so 3000000000 does not fit an int and yields the fallback.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<std::int64_t>(key);
    return value ? *value != 0 : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const auto* value = find<double>(key);
    // The comparison also fails for NaN and infinity, which yield the fallback too.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void Store::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void Store::setFloat(std::string_view key, float value) {
    set(key, double{value});
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Store::set(std::string_view key, StoredValue value) {
    const auto entry = m_values.find(key);
    // Must run before the assignment below, while entry still holds the old value. Later writes
    // keep the first record; a key that was absent is recorded as nullopt.
    if (!m_onDisk.contains(key))
        m_onDisk.emplace(key, entry == m_values.end() ? std::nullopt : std::optional(entry->second));
    m_values.insert_or_assign(std::string(key), std::move(value));
}

bool Store::contains(std::string_view key) const {
    return m_values.contains(key);
}

Store::OpenResult Store::open(const std::filesystem::path& directory) {
    close();
    auto file = std::make_unique<StoreFile>(directory);
    const OpenResult result = file->load(m_values);
    if (result == OpenResult::Opened || result == OpenResult::StartedFresh)
        m_file = std::move(file);
    return result;
}

bool Store::commit() {
    StoredValues changes;
    // A value changed from 1 to 2 and back to 1 equals its record and is not written. The lookup
    // finds each key, since set fills both maps.
    for (const auto& [key, onDisk] : m_onDisk)
        if (const StoredValue& value = m_values.at(key); onDisk != value)
            changes.emplace(key, value);
    // On failure the records stay, so the next commit tries the same changes again.
    if (m_file && !changes.empty() && !m_file->write(changes))
        return false;
    m_onDisk.clear();
    return true;
}

void Store::close() {
    // Has to come before the reset, which lets go of the file it writes to.
    commit();
    m_file.reset();
    m_values.clear();
    m_onDisk.clear();
}

Store& store() {
    static Store instance;
    return instance;
}

} // namespace engine
