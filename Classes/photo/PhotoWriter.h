#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// Holds the full path of the last photo written.
inline constexpr const char* kLastPhotoKey = "preSaveImageFile";

/// Draws the node now and, in the next frame, writes it as a PNG into the writable directory in place of the previous
/// photo. An empty `fileName` stands for the local date and time.
///
/// Then `done` runs, and the photo is copied to the album if that was asked for. When it cannot be written, the
/// previous photo stays, `failed` runs and the player is told. Wrap both in `guarded`: they outlive the frame.
void vkt_SaveToFile(Node* node, Callback done, const std::string& fileName, bool copyToAlbum, bool showAlert,
                    Callback failed = {});

/// The same, into `folder` of the writable directory; the folder's name ends in a slash.
void vkt_SaveToFile(Node* node, const std::string& fileName, bool copyToAlbum, bool showAlert,
                    const std::string& folder);
