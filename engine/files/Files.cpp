/*
 * Looks names up under the asset root and its search folders, reads files whole and passes those
 * with a registered extension through the decoder. `read` chains `resolve`, `readWhole` and then
 * `decode` or `reportMissing`. One mutex guards the members; it is not recursive, so a method
 * holding it must not call another that locks. File contents are read and decoded outside the
 * lock.
 */
#include "engine/files/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    // The overload with an error code answers false for a path that cannot be examined, where the
    // other would throw.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<Bytes> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    std::ifstream stream(path, std::ios::binary);
    // Getting fewer bytes than `size` fails the stream, so a partly read file gives nothing. An
    // empty file succeeds with no bytes.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace

void Files::setAssetRoot(fs::path root) {
    const std::scoped_lock lock(m_mutex);
    m_assetRoot = std::move(root);
}

fs::path Files::assetRoot() const {
    const std::scoped_lock lock(m_mutex);
    return m_assetRoot;
}

void Files::addSearchPath(std::string folder) {
    const std::scoped_lock lock(m_mutex);
    // A folder already listed keeps its earlier place.
    if (std::ranges::find(m_searchPaths, folder) == m_searchPaths.end())
        m_searchPaths.push_back(std::move(folder));
}

void Files::prependSearchPath(std::string folder) {
    const std::scoped_lock lock(m_mutex);
    // Removing the folder first turns this into a move: prepending "b" to "a", "b" gives "b", "a".
    std::erase(m_searchPaths, folder);
    m_searchPaths.insert(m_searchPaths.begin(), std::move(folder));
}

std::vector<std::string> Files::searchPaths() const {
    const std::scoped_lock lock(m_mutex);
    return m_searchPaths;
}

void Files::setWritableDirectory(fs::path directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // A failure is only logged; the directory is still stored below.
    if (error)
        logError("cannot create " + directory.string() + ": " + error.message());
    const std::scoped_lock lock(m_mutex);
    m_writableDirectory = std::move(directory);
}

fs::path Files::writableDirectory() const {
    const std::scoped_lock lock(m_mutex);
    return m_writableDirectory;
}

std::optional<fs::path> Files::resolve(std::string_view name) const {
    const std::scoped_lock lock(m_mutex);
    // Appending an absolute name replaces the root, so those are found here too.
    if (fs::path path = m_assetRoot / name; isFile(path))
        return path;
    // The first match wins, so an earlier folder hides files of the same name in later ones.
    for (const std::string& folder : m_searchPaths)
        if (fs::path path = m_assetRoot / folder / name; isFile(path))
            return path;
    return std::nullopt;
}

bool Files::exists(std::string_view name) const {
    return resolve(name).has_value();
}

std::optional<Bytes> Files::read(std::string_view name) {
    const auto path = resolve(name);
    auto bytes = path ? readWhole(*path) : std::nullopt;
    if (bytes)
        decode(name, *bytes);
    else
        reportMissing(name);
    return bytes;
}

std::optional<std::string> Files::readText(std::string_view name) {
    const auto bytes = read(name);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Files::setDecoder(Decoder decoder) {
    const std::scoped_lock lock(m_mutex);
    m_decoder = std::move(decoder);
}

void Files::registerExtension(std::string extension, int key) {
    const std::scoped_lock lock(m_mutex);
    m_extensionKeys.insert_or_assign(std::move(extension), key);
}

void Files::decode(std::string_view name, Bytes& bytes) const {
    // For "map.tar.gz" the extension looked up is "gz". A name without a dot is left undecoded.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return;

    std::unique_lock lock(m_mutex);
    const auto registered = m_extensionKeys.find(name.substr(dot + 1));
    if (!m_decoder || registered == m_extensionKeys.end())
        return;
    // Both are copied because the decoder runs unlocked: it may call back into this object, and
    // `setDecoder` may replace the member meanwhile.
    const Decoder decoder = m_decoder;
    const int key = registered->second;
    lock.unlock();

    std::uint64_t size = bytes.size();
    decoder(std::string(name), bytes.data(), size, key);
    // The buffer can only shrink here. If the decoder leaves 60 of 100 bytes valid, 60 remain; a
    // reported 120 keeps the 100 instead of padding them with zeros.
    bytes.resize(std::min<std::uint64_t>(size, bytes.size()));
}

void Files::reportMissing(std::string_view name) {
    const std::scoped_lock lock(m_mutex);
    // `emplace` tells whether the name is new, so each is logged once until `reset` clears the
    // set.
    if (m_missing.emplace(name).second)
        logError("missing asset: " + std::string(name));
}

std::vector<std::string> Files::missing() const {
    const std::scoped_lock lock(m_mutex);
    return {m_missing.begin(), m_missing.end()};
}

void Files::reset() {
    const std::scoped_lock lock(m_mutex);
    m_searchPaths.clear();
    m_decoder = nullptr;
    m_extensionKeys.clear();
    m_missing.clear();
}

Files& files() {
    static Files instance;
    return instance;
}

} // namespace engine
