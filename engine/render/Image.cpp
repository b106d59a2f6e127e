#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

constexpr int kBytesPerPixel = sizeof(Rgba);

/// Encodes in memory: written straight to a file, a full disk would go unnoticed.
std::optional<std::vector<char>> encodePng(const Image& image) {
    constexpr std::size_t kRoomForHeaders = 4096;
    // SDL wants writable pixels even to read them.
    void* pixels = const_cast<Rgba*>(image.pixels.data());
    const SurfacePtr surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, image.width, image.height, 32, image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    std::vector<char> bytes(2 * image.pixels.size() * kBytesPerPixel + kRoomForHeaders);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return encoded ? std::optional(std::move(bytes)) : std::nullopt;
}

/// Whether the chunks, each a length, a name, its data and a checksum, lead to the last one within the file.
bool pngIsWhole(std::string_view file) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kFieldBytes = 4;
    for (std::size_t at = kSignatureBytes; at + 3 * kFieldBytes <= file.size();) {
        if (file.substr(at + kFieldBytes, kFieldBytes) == "IEND")
            return true;
        std::size_t length = 0;
        for (const unsigned char byte : file.substr(at, kFieldBytes))
            length = length << 8 | byte;
        at += length + 3 * kFieldBytes;
    }
    return false;
}

/// The decoders do not notice the end of a file: that of PNG may then loop for ever, that of JPEG makes the rest up.
bool isCutShort(const Bytes& bytes) {
    const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (file.starts_with("\x89PNG"))
        return !pngIsWhole(file);
    return file.starts_with("\xFF\xD8") && file.rfind("\xFF\xD9") == std::string_view::npos;
}

} // namespace

Image::Image(int columns, int rows, Rgba fill)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> toImage(SurfacePtr surface) {
    // Those with a palette or a colour key need SDL's whole conversion, which makes one more copy.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * kBytesPerPixel) != 0)
        return std::nullopt;
    return image;
}

std::optional<Image> Image::load(const std::string& file) {
    // Decoders that start on first use could be raced for by the background loads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const auto bytes = files().read(file);
    if (!bytes)
        return std::nullopt;
    if (isCutShort(*bytes)) {
        logError("cannot decode " + file + ": it is cut short");
        return std::nullopt;
    }
    auto image = toImage(own(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1)));
    if (!image)
        logError("cannot decode " + file + ": " + SDL_GetError());
    return image;
}

std::shared_ptr<const Image> Image::loadShared(const std::string& file) {
    static std::map<std::string, std::weak_ptr<const Image>> loaded;
    static std::mutex mutex;
    std::unique_lock lock(mutex);
    if (auto known = loaded[file].lock())
        return known;
    lock.unlock();
    auto image = std::make_shared<const Image>(load(file).value_or(Image()));
    lock.lock();
    loaded[file] = image;
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (const auto bytes = empty() ? std::nullopt : encodePng(*this)) {
        // A file of that name is replaced only by a complete picture.
        const std::string partial = path + ".part";
        std::ofstream out(partial, std::ios::binary);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        out.close();
        if (out && std::rename(partial.c_str(), path.c_str()) == 0)
            return true;
        std::remove(partial.c_str());
    }
    logError("cannot write " + path);
    return false;
}

} // namespace engine
