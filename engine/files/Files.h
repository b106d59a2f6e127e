#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Finds and reads the game's files. Every member may be called from any thread.
class Files final {
public:
    /// Rewrites a file's bytes in place and leaves the number of valid ones in `size`.
    using Decoder = std::function<void(const std::string& name, std::uint8_t* data, std::uint64_t& size, int key)>;

    void setAssetRoot(std::filesystem::path root);
    std::filesystem::path assetRoot() const;

    /// Relative names are tried in the asset root first, then in these folders of it, in order.
    void addSearchPath(std::string folder);
    void prependSearchPath(std::string folder);
    std::vector<std::string> searchPaths() const;

    /// Where progress and photos are kept. Setting it creates it.
    void setWritableDirectory(std::filesystem::path directory);
    std::filesystem::path writableDirectory() const;

    /// The file that a relative or absolute name stands for. Asking reports nothing as missing.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// The whole file, decoded when its extension is registered. A file that cannot be read is reported as missing.
    std::optional<Bytes> read(std::string_view name);
    std::optional<std::string> readText(std::string_view name);

    void setDecoder(Decoder decoder);
    /// `extension` is the text after the last dot, compared exactly.
    void registerExtension(std::string extension, int key);

    /// Logs the name the first time it is reported.
    void reportMissing(std::string_view name);
    std::vector<std::string> missing() const;

    /// Forgets the search paths, the decoder and what was missing; keeps the two directories.
    void reset();

private:
    void decode(std::string_view name, Bytes& bytes) const;

    mutable std::mutex m_mutex;
    std::filesystem::path m_assetRoot;
    std::filesystem::path m_writableDirectory;
    std::vector<std::string> m_searchPaths;
    Decoder m_decoder;
    std::map<std::string, int, std::less<>> m_extensionKeys;
    std::set<std::string, std::less<>> m_missing;
};

Files& files();

/// The name of the file `name` in the folder of `file`.
inline std::string fileBeside(const std::string& file, const std::string& name) {
    return file.substr(0, file.rfind('/') + 1) + name;
}

} // namespace engine
