#pragma once

#include <filesystem>
#include <string>

/// Copies a photo into the album folder under the last component of `name`, or under "name (2)" and so on when that
/// is taken. False, leaving no partial file, on failure.
bool copyToAlbum(const std::filesystem::path& photo, const std::filesystem::path& album, const std::string& name);
