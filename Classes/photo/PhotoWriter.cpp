#include "Classes/photo/PhotoWriter.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/mycode/Singleton.h"
#include "Classes/mycode/StringTable.h"
#include "Classes/mycode/Tools.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSavedText = "saveTip";
constexpr const char* kFailedText = "saveFaild";

struct Photo {
    Image image;
    fs::path path;
    bool copyToAlbum = false;
    bool showAlert = false;
    Callback done;
    Callback failed;
};

std::string nameOrTime(const std::string& fileName) {
    if (!fileName.empty())
        return fileName;
    const std::tm now = localTime();
    return format("%d_%d_%d_%d_%d_%d.png", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                  now.tm_sec);
}

/// The stored path may be anything, and the player's progress lies in the same directory as the photos.
bool isOurPhoto(const fs::path& path) {
    if (path.extension() != ".png")
        return false;
    std::error_code error;
    const fs::path home = fs::canonical(files().writableDirectory(), error);
    const fs::path folder = fs::canonical(path.parent_path(), error);
    return !home.empty() && std::ranges::mismatch(home, folder).in1 == home.end();
}

void replaceLastPhoto(const fs::path& path) {
    const fs::path previous = store().getString(kLastPhotoKey);
    std::error_code ignored;
    if (isOurPhoto(previous) && !fs::equivalent(previous, path, ignored))
        fs::remove(previous, ignored);
    store().setString(kLastPhotoKey, path.string());
}

void writePhoto(const Photo& photo) {
    const auto& platform = CPlatformDelegate::getInstance();
    std::error_code ignored;
    fs::create_directories(photo.path.parent_path(), ignored);
    if (!photo.image.savePng(photo.path.string())) {
        photo.failed();
        platform.doAlert(getLocalString(kFailedText));
        return;
    }
    replaceLastPhoto(photo.path);
    photo.done();
    if (!photo.copyToAlbum)
        return;
    const bool copied = platform.doCopyPictureToPhoto(photo.path.string(), photo.path.filename().string(), false);
    if (photo.showAlert)
        platform.doAlert(getLocalString(copied ? kSavedText : kFailedText));
}

/// Holds photos until the next frame, whatever becomes of the scene that took them.
class PhotoQueue final : public CSingleton<PhotoQueue> {
public:
    void add(Photo photo) {
        m_waiting.push_back(std::move(photo));
        m_timers.after("write", 0, [this] { std::ranges::for_each(std::exchange(m_waiting, {}), writePhoto); });
    }

private:
    std::vector<Photo> m_waiting;
    Timers m_timers;
};

} // namespace

void vkt_SaveToFile(Node* node, Callback done, const std::string& fileName, bool copyToAlbum, bool showAlert,
                    Callback failed) {
    PhotoQueue::getInstance().add({.image = engine::snapshot(*node),
                                   .path = files().writableDirectory() / nameOrTime(fileName),
                                   .copyToAlbum = copyToAlbum,
                                   .showAlert = showAlert,
                                   .done = std::move(done),
                                   .failed = std::move(failed)});
}

void vkt_SaveToFile(Node* node, const std::string& fileName, bool copyToAlbum, bool showAlert,
                    const std::string& folder) {
    vkt_SaveToFile(node, {}, folder + nameOrTime(fileName), copyToAlbum, showAlert);
}
