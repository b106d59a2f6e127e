#pragma once

#include "engine/store/StoredValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoreFile;

/// The key-value store. Reads and writes go to memory; `commit` puts all of a frame's changes on the disk together.
/// Until it is opened, and after it is closed, it is an empty store that lives in memory only.
class Store final {
public:
    enum class OpenResult {
        Opened,
        /// The file was damaged: it has been renamed and kept, and the store starts empty.
        StartedFresh,
        /// Another process has the directory; nothing in it was touched.
        InUse,
        /// The file exists but cannot be read now. It is left alone, and the store stays in memory.
        Unreadable,
    };

    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// A getter answers its fallback when the key is absent or holds something that is not of its type.
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void set(std::string_view key, StoredValue value);

    bool contains(std::string_view key) const;
    const StoredValues& values() const { return m_values; }

    /// Replaces the contents by those of `progress.db` in the directory.
    OpenResult open(const std::filesystem::path& directory);
    /// Writes what differs from the disk in one transaction. On failure the changes stay pending.
    bool commit();
    /// Commits, lets go of the directory and empties the store.
    void close();

private:
    template <typename T>
    const T* find(std::string_view key) const;

    StoredValues m_values;
    /// What the disk holds for each key written since the last commit.
    std::map<std::string, std::optional<StoredValue>, std::less<>> m_onDisk;
    std::unique_ptr<StoreFile> m_file;
};

Store& store();

} // namespace engine
