#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

/// The store's SQLite file, and the lock that keeps a second copy of the game out of its directory.
class StoreFile final {
public:
    explicit StoreFile(std::filesystem::path directory);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    Store::OpenResult load(StoredValues& values);
    /// All of them or none.
    bool write(const StoredValues& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    enum class Lock { Held, HeldByAnother, NoDirectory };

    Lock lockDirectory();
    int connect(const std::string& options);
    int read(const std::string& options, StoredValues& values);
    int writeRows(const StoredValues& changes);
    bool setAside();

    std::filesystem::path m_directory;
    std::filesystem::path m_path;
    int m_lock = -1;
    int m_lastWriteResult = 0;
    std::unique_ptr<sqlite3, Closer> m_database;
};

} // namespace engine
