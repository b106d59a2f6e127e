/*
 * Lets drawing go into a texture and reads the result back as an image. drawOffScreen() makes a
 * passing texture, and withFrameBufferOn() binds it for the drawing and the reading, which must
 * both happen before the old buffer returns.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Gl.h"
#include "engine/render/Premultiply.h"

namespace engine {
namespace {

Image readPixels(int width, int height) {
    Image bottomUp(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        // GL's first row is the bottom one: of 10 rows, image row 0 comes from row 9.
        const Rgba* first = &bottomUp.at(0, height - 1 - row);
        std::transform(first, first + width, &image.at(0, row), [](Rgba c) { return c.a == 255 ? c : straight(c); });
    }
    return image;
}

} // namespace

void withFrameBufferOn(unsigned texture, const std::function<void()>& work) {
    // Remembered and bound again below, so calls can be nested.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint buffer = 0;
    glGenFramebuffers(1, &buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        work();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &buffer);
}

Image drawOffScreen(Size size, const std::function<void()>& draw) {
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    // Fractions are cut off, so a side under one pixel counts as none.
    if (width <= 0 || height <= 0)
        return {};

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // The pixels start undefined; `draw` must clear or cover them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    Image image;
    withFrameBufferOn(texture, [&] {
        draw();
        image = readPixels(width, height);
    });
    glDeleteTextures(1, &texture);
    return image;
}

} // namespace engine
