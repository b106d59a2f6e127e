#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/Premultiply.h"

#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Plain ES 2 makes mipmaps only for sides that are powers of two, which none of our pictures has.
bool canMipmapAnySize() {
    const auto describe = [](GLenum what) {
        const auto* text = reinterpret_cast<const char*>(glGetString(what));
        return std::string_view(text ? text : "");
    };
    static const bool can = !describe(GL_VERSION).starts_with("OpenGL ES 2") ||
                            describe(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
    return can;
}

} // namespace

Texture::Texture(Image image) {
    replace(std::move(image));
}

Texture::~Texture() {
    discard();
}

void Texture::replace(Image image) {
    const Size size(image.width, image.height);
    const bool reusable = m_id != 0 && m_context == glGeneration() && size == m_size;
    if (!reusable)
        discard();
    m_size = size;
    m_hasMipmaps = false;
    if (image.empty())
        return;

    m_coverage = Coverage::of(image);
    if (!m_coverage.opaque) {
        for (Rgba& pixel : image.pixels) {
            if (pixel.a != 255)
                pixel = pixel.a == 0 ? Rgba{} : premultiplied(pixel);
        }
    }

    if (reusable) {
        glBindTexture(GL_TEXTURE_2D, m_id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        return;
    }
    m_context = glGeneration();
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Set before the upload, so that the driver reserves no room for mipmaps.
    bind(Filter::Linear);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

void Texture::discard() {
    if (m_id != 0 && m_context == glGeneration())
        glDeleteTextures(1, &m_id);
    m_id = 0;
    m_coverage = {};
    m_filter.reset();
}

void Texture::bind(Filter filter) {
    glBindTexture(GL_TEXTURE_2D, m_id);
    if (m_id == 0)
        return;
    if (filter == Filter::Mipmapped && !canMipmapAnySize())
        filter = Filter::Linear;
    if (filter == Filter::Mipmapped && !std::exchange(m_hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(m_filter, filter) == filter)
        return;

    const GLint enlarging = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
}

Frame Frame::whole(TexturePtr texture, std::string name) {
    if (!texture)
        return {};
    const Rect rect({0, 0}, texture->size());
    return {std::move(texture), rect, std::move(name)};
}

} // namespace engine
