#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <vector>

// Sprites drawn through the shader files. A leading "#" in a name marks a frame of a loaded sheet, and a name shorter
// than two characters gives null. Where a shader is missing or does not compile, the sprite is drawn as usual.

/// Tinted from one colour at the top to another at the bottom; both start black.
class GradientSprite final : public Sprite {
public:
    static GradientSprite* create(const std::string& name);
    explicit GradientSprite(Frame frame);

    void setBlendColor(ColorF color) { setBlendColor(color, color); }
    void setBlendColor(ColorF top, ColorF bottom);
};

enum class ShaderType { None, Gray, ColorOverlay, Clothes, ClothesShaded, TextureOverlay };

/// One dyed layer of a garment.
struct blendTexInfo {
    TexturePtr texture;
    /// Weighs the texture's channels into the layer's coverage.
    ColorF alphaColor;
    ColorF blendColor;
};

class ShaderSprite final : public Sprite {
public:
    static ShaderSprite* create(const std::string& name, ShaderType type);
    ShaderSprite(Frame frame, ShaderType type);

    void setBlendColor4F(ColorF color);
    /// `shading` is the runse (retouching) picture; null keeps the present one.
    void setAttributeUniform(ColorF blendColor, ColorF alphaColor, const TexturePtr& shading);
    void setTextureOverlay(const TexturePtr& texture);

    void addTextureFormat(blendTexInfo info) { m_layers.push_back(std::move(info)); }
    /// Hands the first four layers to the shader.
    void commitTexturesInfo();

private:
    ShaderType m_type;
    std::vector<blendTexInfo> m_layers;
};
