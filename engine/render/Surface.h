#pragma once

#include "engine/render/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace engine {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline SurfacePtr own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Nothing for a null surface.
std::optional<Image> toImage(SurfacePtr surface);

} // namespace engine
