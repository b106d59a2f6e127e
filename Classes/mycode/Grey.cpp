/*
 * Greys pictures in two ways. graySp puts a shader material on the sprite and leaves its picture
 * alone, so removeGray can undo it by going back to the standard material. graySp2 computes new
 * pixels and swaps the frame, which removeGray does not reverse.
 */
#include "Classes/mycode/Grey.h"

#include "Classes/mycode/Text.h"

namespace {

// `tint` is shader source pasted in as a factor: "v_color" applies the sprite's colour and
// opacity, "1.0" leaves the picture's own.
engine::MaterialPtr createGreyMaterial(const char* tint) {
    return engine::Material::fromFragment(format(R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 color = %s * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})",
                                                 tint));
}

// Null for a null node or one that is neither sprite nor button, and the callers then do nothing.
Sprite* spriteOf(Node* node) {
    const auto* button = dynamic_cast<Button*>(node);
    return dynamic_cast<Sprite*>(button ? button->face() : node);
}

} // namespace

void graySp(Node* node) {
    if (Sprite* sprite = spriteOf(node))
        installMaterial(*sprite, createGreyMaterial("v_color"));
}

void removeGray(Node* node) {
    if (Sprite* sprite = spriteOf(node))
        sprite->setMaterial(nullptr);
}

void graySp2(Sprite* sprite) {
    if (!sprite || !sprite->frame())
        return;
    // Draws a fresh sprite of the same frame, so that the tint, scale and children of the given
    // one stay out of the copy.
    Image image = engine::snapshot(*make<Sprite>(sprite->frame()));
    // The weights 1, 6 and 3 add up to 10, so white stays 255, while pure red becomes 255 / 10 =
    // 25. Alpha is kept.
    for (Rgba& pixel : image.pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r + 6 * pixel.g + 3 * pixel.b) / 10);
    sprite->setFrame(Frame::whole(std::make_shared<Texture>(std::move(image)), sprite->frame().name));
}

engine::MaterialPtr createUntintedGreyMaterial() {
    return createGreyMaterial("1.0");
}

void installMaterial(Sprite& sprite, engine::MaterialPtr material) {
    sprite.setMaterial(std::move(material));
    if (const unsigned error = engine::takeGlError())
        logError(format("OpenGL error 0x%04X in %s %s %d\n", error, __FILE_NAME__, __func__, __LINE__));
}
