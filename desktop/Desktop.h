#pragma once

#include "engine/host/Host.h"

#include <filesystem>
#include <optional>
#include <string>

/// What the user's desktop says and does.
namespace desktop {

/// Beside the program, or where it is installed.
std::optional<std::filesystem::path> findAssets();
std::filesystem::path dataDirectory();
std::filesystem::path picturesDirectory();
engine::Locale locale();

std::string fileUri(const std::filesystem::path& file);
/// Hands the address to the desktop's own program for it. No shell is involved.
bool openUri(const std::string& uri);

/// Tells the player why the game cannot run. Call it when no window is open.
void reportFatal(const std::string& message);

} // namespace desktop
