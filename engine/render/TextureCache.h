#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

/// A background load goes on as long as this is kept; dropping it cancels the completion.
using LoadTicket = std::shared_ptr<void>;

/// Textures by file name. Removing one never harms a sprite that shows it.
class TextureCache final {
public:
    /// Null for a missing or damaged file.
    TexturePtr load(const std::string& file);
    /// The whole file as a frame; empty for a missing or damaged file.
    Frame frame(const std::string& file);
    /// Only what is cached already.
    TexturePtr find(const std::string& file) const;

    /// `done` runs in a later step on the game's thread, also for a cached or missing file (with null).
    [[nodiscard]] LoadTicket loadInBackground(const std::string& file, std::function<void(TexturePtr)> done);

    /// Starts decoding on another thread, for a `load` that comes before the next step. Needs no GL context.
    void decodeAhead(const std::string& file);

    void remove(const std::string& file);
    /// Drops what nothing shows.
    void removeUnused();
    void clear();

    /// With `true` every background load completes in the very next step, so that a run can be repeated.
    void setPunctual(bool punctual) { m_punctual = punctual; }
    void finishLoads();

private:
    struct Load;

    TexturePtr keep(const std::string& file, std::optional<Image> image);

    std::map<std::string, TexturePtr, std::less<>> m_textures;
    std::vector<std::shared_ptr<Load>> m_loads;
    bool m_punctual = false;
};

TextureCache& textures();

} // namespace engine
