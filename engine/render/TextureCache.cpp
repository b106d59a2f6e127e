/*
 * Keeps textures by file name and decodes images on other threads. A background load joins a queue
 * that holds a future for the pixels and a weak hold on the completion; `finishLoads` takes that
 * queue from the front, uploads what is decoded and calls back. A plain `load` tries the cache,
 * then takes over a decode under way, and only then reads the file itself.
 */
#include "engine/render/TextureCache.h"

#include <SDL_thread.h>

#include <algorithm>
#include <future>
#include <utility>

namespace engine {
namespace {

std::optional<Image> loadOnOwnThread(const std::string& file) {
    std::optional<Image> image = Image::load(file);
    // SDL keeps an error text for each thread, and frees it only for threads of its own making.
    SDL_TLSCleanup();
    return image;
}

} // namespace

struct TextureCache::Load {
    std::string file;
    /// Not valid when the file was cached, or a `load` has taken the image.
    std::future<std::optional<Image>> image;
    std::weak_ptr<std::function<void(TexturePtr)>> done;

    bool ready() const {
        return !image.valid() || image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

TexturePtr TextureCache::find(const std::string& file) const {
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second;
}

TexturePtr TextureCache::keep(const std::string& file, std::optional<Image> image) {
    if (!image)
        return nullptr;
    return m_textures[file] = std::make_shared<Texture>(std::move(*image));
}

TexturePtr TextureCache::load(const std::string& file) {
    if (TexturePtr cached = find(file))
        return cached;
    // A `get` leaves the future invalid, so a decode is taken only once; its queue entry stays for
    // the completion.
    const auto begun = std::ranges::find_if(
        m_loads, [&file](const std::shared_ptr<Load>& load) { return load->file == file && load->image.valid(); });
    return keep(file, begun != m_loads.end() ? (*begun)->image.get() : Image::load(file));
}

Frame TextureCache::frame(const std::string& file) {
    return Frame::whole(load(file), file);
}

LoadTicket TextureCache::loadInBackground(const std::string& file, std::function<void(TexturePtr)> done) {
    auto ticket = std::make_shared<std::function<void(TexturePtr)>>(std::move(done));
    auto load = std::make_shared<Load>(Load{file, {}, ticket});
    // The explicit policy matters: a deferred task would never report ready, and so would hold up
    // the queue.
    if (!find(file))
        load->image = std::async(std::launch::async, loadOnOwnThread, file);
    m_loads.push_back(std::move(load));
    return ticket;
}

void TextureCache::decodeAhead(const std::string& file) {
    // The ticket ends here, so no completion runs; the image waits in the queue until a `load`
    // takes it or `finishLoads` drops it.
    const LoadTicket dropped = loadInBackground(file, {});
}

void TextureCache::finishLoads() {
    // In order, and without the loads that the completions themselves ask for.
    for (std::size_t due = m_loads.size(); due > 0 && !m_loads.empty(); --due) {
        if (!m_punctual && !m_loads.front()->ready())
            return;
        // Taken off the queue first, since a completion may add loads or clear the queue.
        const std::shared_ptr<Load> next = std::move(m_loads.front());
        m_loads.erase(m_loads.begin());
        if (const auto done = next->done.lock()) {
            const bool decoded = next->image.valid() && !find(next->file);
            (*done)(decoded ? keep(next->file, next->image.get()) : load(next->file));
        }
    }
}

void TextureCache::remove(const std::string& file) {
    m_textures.erase(file);
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own hold.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    // Futures from `std::async` wait in their destructors, so this blocks until running decodes
    // end.
    m_loads.clear();
    m_textures.clear();
}

} // namespace engine
