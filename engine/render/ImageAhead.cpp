#include "engine/render/ImageAhead.h"

#include <SDL_thread.h>

namespace engine {

ImageAhead loadSharedAhead(const std::string& file) {
    return std::async(std::launch::async, [file] {
        auto image = Image::loadShared(file);
        // SDL would keep this thread's error text for ever.
        SDL_TLSCleanup();
        return image;
    });
}

} // namespace engine
