#pragma once

#include "engine/scene/Sprite.h"

#include <string>

/// A card with a short text that drops in at the top of the window, and leaves when it has been read or tapped.
class Notice final : public engine::NineSlice {
public:
    explicit Notice(const std::string& text);

private:
    void leave();
};
