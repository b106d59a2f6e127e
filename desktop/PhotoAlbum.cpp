/*
 * Copies a photo under a name that is still free, and cleans up after a failed copy.
 */
#include "desktop/PhotoAlbum.h"

#include "engine/core/Log.h"

namespace fs = std::filesystem;

bool copyToAlbum(const fs::path& photo, const fs::path& album, const std::string& name) {
    const fs::path fileName = fs::path(name).filename();
    std::error_code error;
    if (fileName.empty() || fileName == "." || fileName == ".." || !fs::is_regular_file(photo, error))
        return false;
    fs::create_directories(album, error);

    fs::path target = album / fileName;
    // Looks at the link itself, so a dangling one also counts as taken: "a.png" becomes "a
    // (2).png".
    for (int number = 2; fs::exists(fs::symlink_status(target, error)); ++number)
        target =
            album / (fileName.stem().string() + " (" + std::to_string(number) + ")" + fileName.extension().string());
    if (fs::copy_file(photo, target, error))
        return true;

    engine::logError("cannot copy the photo to " + target.string() + ": " + error.message());
    // A file that appeared since the check belongs to someone else and must stay.
    if (error != std::errc::file_exists)
        fs::remove(target, error);
    return false;
}
