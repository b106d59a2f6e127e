/*
 * Draws sprites through a material made of one common vertex shader and a fragment shader picked
 * by type. The setters pass their values on as uniforms, found by name in that material. Garment
 * layers are different: they are collected in a list first, and reach the shader only when they
 * are committed.
 */
#include "Classes/guiTwo/ShaderSprite.h"

#include "Classes/mycode/Grey.h"
#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

using engine::Material;

// The commit fills this many numbered sets of uniforms, with prefixes from `txtInfo0_` to
// `txtInfo3_`.
constexpr int kLayerSlots = 4;

const char* fragmentShaderOf(ShaderType type) {
    switch (type) {
    case ShaderType::Gray:
        return "shader/gray.fsh";
    case ShaderType::ColorOverlay:
        return "shader/colorOverlay.fsh";
    case ShaderType::Clothes:
        return "shader/clothes_normal.fsh";
    case ShaderType::ClothesShaded:
        return "shader/clothes_runse2.fsh";
    case ShaderType::TextureOverlay:
        return "shader/textureOverlay.fsh";
    default:
        // `ShaderType::None` ends here, and the constructor then installs no material.
        return nullptr;
    }
}

void useShader(Sprite& sprite, const char* fragmentFile) {
    installMaterial(sprite, Material::fromFiles("shader/common.vsh", fragmentFile));
}

void setUniform(const Sprite& sprite, const std::string& name, Material::Uniform value) {
    // Without a material the value is dropped, so the setters may be called on a sprite of any
    // type.
    if (sprite.material())
        sprite.material()->set(name, std::move(value));
}

} // namespace

GradientSprite* GradientSprite::create(const std::string& name) {
    const std::optional<Frame> frame = frameOfMarkedName(name);
    return frame ? make<GradientSprite>(*frame) : nullptr;
}

GradientSprite::GradientSprite(Frame frame) : Sprite(std::move(frame)) {
    // The material has to be there before the colours are set, or they would be lost.
    useShader(*this, "shader/textureGradient.fsh");
    setBlendColor({0, 0, 0, 1});
}

void GradientSprite::setBlendColor(ColorF top, ColorF bottom) {
    setUniform(*this, "color1", top);
    setUniform(*this, "color2", bottom);
}

ShaderSprite* ShaderSprite::create(const std::string& name, ShaderType type) {
    const std::optional<Frame> frame = frameOfMarkedName(name);
    return frame ? make<ShaderSprite>(*frame, type) : nullptr;
}

ShaderSprite::ShaderSprite(Frame frame, ShaderType type) : Sprite(std::move(frame)), m_type(type) {
    if (const char* shader = fragmentShaderOf(type))
        useShader(*this, shader);
}

void ShaderSprite::setBlendColor4F(ColorF color) {
    // The shader gets three components; the colour's alpha is not passed on.
    setUniform(*this, "b_color", Material::Triple{color.r, color.g, color.b});
}

void ShaderSprite::setAttributeUniform(ColorF blendColor, ColorF alphaColor, const TexturePtr& shading) {
    setBlendColor4F(blendColor);
    setUniform(*this, "alpha_color", alphaColor);
    if (shading)
        setUniform(*this, "runse_texture", shading);
}

void ShaderSprite::setTextureOverlay(const TexturePtr& texture) {
    if (texture)
        setUniform(*this, "overlay_texture", texture);
}

// The layers stay in the list afterwards, so one added later needs another commit, which sends the
// earlier ones again too.
void ShaderSprite::commitTexturesInfo() {
    const int count = static_cast<int>(m_layers.size());
    // Sent before the early return, so that the shader also learns of an empty list.
    setUniform(*this, "texNum", count);
    if (count == 0)
        return;
    for (int slot = 0; slot < kLayerSlots; ++slot) {
        // Slots beyond the last layer repeat it, which leaves none unset: two layers fill the four
        // slots as 0, 1, 1, 1.
        const blendTexInfo& layer = m_layers[std::min(slot, count - 1)];
        const std::string prefix = format("txtInfo%d_", slot);
        // A sampler that is not set reads the sprite's own picture.
        if (slot > 0 || m_type != ShaderType::Clothes)
            setUniform(*this, prefix + "texture", layer.texture);
        // The first slot of `Clothes` goes without a texture of its own but still needs its
        // colours.
        setUniform(*this, prefix + "alpha_color", layer.alphaColor);
        setUniform(*this, prefix + "blend_color", layer.blendColor);
    }
}
