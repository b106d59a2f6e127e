#include "desktop/Desktop.h"

#include <SDL.h>
#include <glib.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <memory>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Any picture will do to tell made assets from an empty folder.
constexpr const char* kAssetMarker = "host/notice.png";
constexpr unsigned kFatalBoxSeconds = 60;

} // namespace

std::optional<fs::path> findAssets() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* folder : {"assets", SALON_INSTALLED_ASSETS})
        if (fs::exists(programFolder / folder / kAssetMarker, error))
            return (programFolder / folder).lexically_normal();
    return std::nullopt;
}

fs::path dataDirectory() {
    return fs::absolute(g_get_user_data_dir()) / "hair-salon";
}

fs::path picturesDirectory() {
    if (const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES))
        return configured;
    return fs::path(g_get_home_dir()) / "Pictures";
}

engine::Locale locale() {
    return engine::Locale::parse(*g_get_language_names());
}

std::string fileUri(const fs::path& file) {
    const std::unique_ptr<char, decltype(&g_free)> uri(g_filename_to_uri(fs::absolute(file).c_str(), nullptr, nullptr),
                                                       &g_free);
    return uri ? uri.get() : "";
}

bool openUri(const std::string& uri) {
    std::string program = "xdg-open";
    std::string argument = uri;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    // GLib closes our descriptors in the child, so a viewer that stays open does not keep the store locked.
    return g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

void reportFatal(const std::string& message) {
    std::cerr << "hair-salon: " << message << '\n';
    // Started from a menu, nobody reads that. A child shows a box, so that the exit does not wait for a click.
    if (isatty(STDERR_FILENO) || fork() != 0)
        return;
    closefrom(STDIN_FILENO);
    alarm(kFatalBoxSeconds);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hair Salon", message.c_str(), nullptr);
    _exit(EXIT_SUCCESS);
}

} // namespace desktop
