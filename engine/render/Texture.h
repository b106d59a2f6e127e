#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace engine {

enum class Filter { Nearest, Linear, Mipmapped };

/// A picture on the GPU, premultiplied. Wide transparent margins are left out, and so take no memory.
class Texture final {
public:
    /// Move the image in: its own buffer is premultiplied and uploaded.
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// New pixels, of any size, for everything that shows this texture.
    void replace(Image image);
    /// Frees the GPU's copy at once; the texture draws nothing afterwards.
    void discard();

    Size size() const { return m_size; }
    const Coverage& coverage() const { return m_coverage; }
    /// The part of the picture that texture coordinates from 0 to 1 span.
    const Rect& stored() const { return m_stored; }
    /// From now on that is the whole picture, as a shader of the game's own expects.
    void keepMargins();
    void bind(Filter filter);

private:
    /// A new GL object for `m_stored`, with its pixels.
    void create(const Rgba* pixels);

    unsigned m_id = 0;
    int m_context = 0;
    Size m_size;
    Rect m_stored{0, 0, 1, 1};
    Coverage m_coverage;
    std::optional<Filter> m_filter;
    bool m_hasMipmaps = false;
    bool m_keepsMargins = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The part of a texture that a sprite shows. The default frame is empty: no size, nothing drawn.
struct Frame {
    TexturePtr texture;
    /// In the texture's pixels, from its top left.
    Rect rect;
    /// The file or sheet entry that it came from.
    std::string name;

    static Frame whole(TexturePtr texture, std::string name = {});
    Size size() const { return rect.size(); }
    explicit operator bool() const { return texture != nullptr; }
};

} // namespace engine
