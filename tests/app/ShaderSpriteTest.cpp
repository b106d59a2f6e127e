/*
 * Draws small one-coloured sprites through each shader and compares single pixels of a snapshot
 * with the expected colour. The constructor registers a grey and a red frame, which the tests name
 * as "#grey" and "#red". The grey is a middle one because the overlays then show the dye itself.
 */
#include "Classes/guiTwo/ShaderSprite.h"
#include "tests/support/GameTest.h"

namespace {

constexpr ColorF kRedDye{1, 0, 0, 1};
constexpr ColorF kBlueDye{0, 0, 1, 1};

class ShaderSprites : public GameTest {
protected:
    ShaderSprites() {
        open("empty");
        frames().add(Frame::whole(plain({128, 128, 128, 255}), "grey"));
        frames().add(Frame::whole(plain({255, 0, 0, 255}), "red"));
    }

    // The height of 100 gives a gradient rows to run through; four columns are enough, as column 2
    // is the one read.
    static TexturePtr plain(Rgba color) { return std::make_shared<Texture>(Image(4, 100, color)); }

    static void expectColor(Sprite* sprite, int row, Rgb expected) {
        const Rgba shown = engine::snapshot(*sprite).at(2, row);
        EXPECT_NEAR(shown.r, expected.r, 4);
        EXPECT_NEAR(shown.g, expected.g, 4);
        EXPECT_NEAR(shown.b, expected.b, 4);
    }
};

} // namespace

TEST_F(ShaderSprites, AGradientRunsFromTopToBottom) {
    GradientSprite* sprite = GradientSprite::create("#grey");
    sprite->setBlendColor(kRedDye, kBlueDye);
    expectColor(sprite, 0, {255, 0, 0});
    expectColor(sprite, 99, {0, 0, 255});
}

TEST_F(ShaderSprites, EachShaderTakesItsUniforms) {
    expectColor(ShaderSprite::create("#red", ShaderType::None), 0, {255, 0, 0});
    // Red weighs 0.299 in the usual grey formula, and 0.299 * 255 is about 76.
    expectColor(ShaderSprite::create("#red", ShaderType::Gray), 0, {76, 76, 76});

    ShaderSprite* sprite = ShaderSprite::create("#grey", ShaderType::ColorOverlay);
    sprite->setBlendColor4F(kBlueDye);
    expectColor(sprite, 0, {0, 0, 255});

    sprite = ShaderSprite::create("#grey", ShaderType::TextureOverlay);
    sprite->setTextureOverlay(plain({0, 255, 0, 255}));
    expectColor(sprite, 0, {0, 255, 0});

    sprite = ShaderSprite::create("#grey", ShaderType::ClothesShaded);
    // The alpha of 0.5 mixes the red dye and the blue texture half and half, which gives 128, 0,
    // 128.
    sprite->setAttributeUniform(kRedDye, {1, 1, 1, 0.5f}, plain({0, 0, 255, 255}));
    expectColor(sprite, 0, {128, 0, 128});
}

TEST_F(ShaderSprites, TheFirstClothesLayerIsTheSpritesOwnPicture) {
    ShaderSprite* sprite = ShaderSprite::create("#grey", ShaderType::Clothes);
    // The texture given here is not the one drawn: the red comes from the sprite's own grey
    // picture. The next layer's 0.5 for green, on a green texture, lays blue over it at half
    // strength.
    sprite->addTextureFormat({plain({}), {0, 0, 0, 1}, kRedDye});
    sprite->addTextureFormat({plain({0, 255, 0, 255}), {0, 0.5f, 0, 0}, kBlueDye});
    sprite->commitTexturesInfo();
    expectColor(sprite, 0, {128, 0, 128});
}

TEST_F(ShaderSprites, WithoutItsShaderASpriteIsDrawnAsUsual) {
    const ::TemporaryDirectory nothing;
    // An empty asset folder takes the shader files away. The frames were made in memory, so "#red"
    // is still found, and setting a uniform must do no harm without a shader.
    files().setAssetRoot(nothing.path());
    allowMissing("shader/common.vsh");
    allowMissing("shader/colorOverlay.fsh");
    ShaderSprite* sprite = ShaderSprite::create("#red", ShaderType::ColorOverlay);
    sprite->setBlendColor4F(kBlueDye);
    expectColor(sprite, 0, {255, 0, 0});
}
