#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/Premultiply.h"
#include "engine/render/RenderTarget.h"

#include <glm/common.hpp>

#include <bit>
#include <span>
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

/// The visible part of the picture with a transparent rim, or all of it where that would save little.
Rect worthStoring(const Rect& picture, const Rect& visible) {
    // Sampling beyond the stored part repeats its edge, which must be transparent in the smaller mipmaps too.
    constexpr float kRim = 16;
    constexpr float kSmallestSaving = 128 * 128;
    // On the rim's grid, its mipmaps average the same pixels as the whole picture's would.
    const Vec2 low = kRim * (glm::floor(visible.origin() / kRim) - 1.0f);
    const Vec2 high = kRim * (glm::ceil(Vec2(visible.maxX(), visible.maxY()) / kRim) + 1.0f);
    // The software driver would stop to compile shaders of their own for sides that are powers of two.
    const auto side = [](float length) {
        return std::has_single_bit(static_cast<unsigned>(length)) ? length + kRim : length;
    };
    const Rect rimmed = intersection(picture, {low, {side(high.x - low.x), side(high.y - low.y)}});
    return picture.width * picture.height - rimmed.width * rimmed.height < kSmallestSaving ? picture : rimmed;
}

/// Moves the part's pixels to the front of the image's buffer, premultiplied.
void pack(Image& image, const Rect& part) {
    Rgba* packed = image.pixels.data();
    for (auto row = static_cast<int>(part.y); row < static_cast<int>(part.maxY()); ++row) {
        const Rgba* first = &image.at(static_cast<int>(part.x), row);
        for (const Rgba pixel : std::span(first, static_cast<std::size_t>(part.width)))
            *packed++ = pixel.a == 255 ? pixel : pixel.a == 0 ? Rgba{} : premultiplied(pixel);
    }
}

GLsizei inPixels(float length) {
    return static_cast<GLsizei>(length);
}

} // namespace

Texture::Texture(Image image) {
    replace(std::move(image));
}

Texture::~Texture() {
    discard();
}

void Texture::replace(Image image) {
    m_size = {image.width, image.height};
    if (image.empty())
        return discard();

    Coverage coverage = Coverage::of(image);
    const Rect picture({0, 0}, m_size);
    const Rect part = m_keepsMargins ? picture : worthStoring(picture, coverage.bounds);
    if (!coverage.opaque)
        pack(image, part);

    if (m_id != 0 && m_context == glGeneration() && part == m_stored) {
        glBindTexture(GL_TEXTURE_2D, m_id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, inPixels(part.width), inPixels(part.height), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        m_hasMipmaps = false;
    } else {
        discard();
        m_stored = part;
        create(image.pixels.data());
    }
    m_coverage = std::move(coverage);
}

void Texture::keepMargins() {
    m_keepsMargins = true;
    const Rect picture({0, 0}, m_size);
    if (m_id == 0 || m_context != glGeneration() || m_stored == picture)
        return;

    const GLuint trimmed = m_id;
    const Rect part = std::exchange(m_stored, picture);
    create(Image(inPixels(picture.width), inPixels(picture.height)).pixels.data());
    withFrameBufferOn(trimmed, [&part] {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, inPixels(part.x), inPixels(part.y), 0, 0, inPixels(part.width),
                            inPixels(part.height));
    });
    glDeleteTextures(1, &trimmed);
}

void Texture::create(const Rgba* pixels) {
    m_filter.reset();
    m_hasMipmaps = false;
    m_context = glGeneration();
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Set before the upload, so that the driver reserves no room for mipmaps.
    bind(Filter::Linear);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, inPixels(m_stored.width), inPixels(m_stored.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

void Texture::discard() {
    if (m_id != 0 && m_context == glGeneration())
        glDeleteTextures(1, &m_id);
    m_id = 0;
    m_coverage = {};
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
