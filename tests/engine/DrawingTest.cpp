/*
 * Draws small pictures whose colours are known and checks what comes out, either single pixels of
 * the window or whole snapshots of a node. Window pixels count from the bottom left, while the
 * rows of an Image count from the top, so a picture's first row has the highest y. Sprites turn
 * and scale about their middle, though place() puts their lower left corner at the given point.
 * Tests with actions or particles have to step() before they look.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kPaper{255, 255, 255, 255};
// An empty window reads as opaque black, not as transparent.
constexpr Rgba kNothing{0, 0, 0, 255};

/// Red, with a green top-left quarter.
Image quartered(int side) {
    Image image(side, side, kRed);
    for (int row = 0; row < side / 2; ++row)
        std::fill_n(&image.at(0, row), side / 2, kGreen);
    return image;
}

std::string plist(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

using Drawing = EngineTest;

// The green quarter covers x 0 to 19 and y 20 to 39, and mirroring moves it to x 20 to 39. The
// small child stays at the left corner; if it were mirrored too, it would lie at x 36 to 39.
TEST_F(Drawing, PicturesStandUprightAndMirroringLeavesChildrenAlone) {
    Sprite* sprite = place(quartered(40));
    sprite->add(make<ColorLayer>(kPaper, Size(4, 4)));
    EXPECT_EQ(pixel(10, 30), kGreen);
    sprite->setMirroredX(true);
    EXPECT_EQ(pixel(30, 30), kGreen);
    EXPECT_EQ(pixel(10, 30), kRed);
    EXPECT_EQ(pixel(1, 1), kPaper);
}

// The child is wider than its parent, so it shows alone at x 25 and behind the parent at x 5. A
// tint that passed down would turn its red to black there.
TEST_F(Drawing, NegativeZIsBehindAndOpacityAndTintDoNotPassDown) {
    Sprite* parent = place({20, 20, kPaper});
    parent->add(make<ColorLayer>(kRed, Size(30, 10)), -1);
    parent->setTint({0, 255, 0});
    EXPECT_EQ(pixel(5, 5), kGreen);
    EXPECT_EQ(pixel(25, 5), kRed);
    // Values below 0 count as 0. Wrapped into a byte, -40 would be 216 and leave the parent nearly
    // opaque.
    parent->setOpacity(-40);
    EXPECT_EQ(pixel(5, 5), kRed);
    // Unlike tint and opacity, this does take the child along.
    parent->setVisible(false);
    EXPECT_EQ(pixel(5, 5), kNothing);
}

TEST_F(Drawing, SkippingTransparentPartsLosesNoPixel) {
    Image dots(180, 150);
    // Neither step shares a factor with its side, so the 40 dots fall in 40 different columns and
    // rows.
    for (int i = 0; i < 40; ++i)
        dots.at(i * 67 % 180, i * 31 % 150) = kRed;
    Sprite* sprite = place(dots);
    EXPECT_EQ(snapshot(*sprite).pixels, dots.pixels);

    float area = 0;
    for (const Rect& patch : sprite->frame().texture->coverage().patches)
        area += patch.width * patch.height;
    // The patches must leave something out, or the comparison above would prove nothing about
    // skipping.
    EXPECT_LT(area, 180 * 150);
    EXPECT_TRUE(frameOf({50, 50}).texture->coverage().patches.empty());
}

TEST_F(Drawing, WideMarginsTakeNoMemoryYetAMaterialSeesTheWholePicture) {
    Image image(190, 180);
    image.at(40, 120) = kRed;
    Sprite* sprite = place(image);
    Texture& texture = *sprite->frame().texture;
    // One dot needs little room, so less than a quarter of the 34200 pixels may be stored.
    EXPECT_LT(texture.stored().width * texture.stored().height, 190 * 180 / 4);
    EXPECT_EQ(snapshot(*sprite).pixels, image.pixels);

    // The dot jumps to a far place, so a replacement that kept the old stored part would lose it.
    std::swap(image.at(40, 120), image.at(150, 30));
    texture.replace(image);
    EXPECT_EQ(snapshot(*sprite).pixels, image.pixels);

    // The shader turns the picture by half, which takes the dot from (150, 30) to (39, 149), just
    // as reversing the pixels does. This works only if the coordinates run from 0 to 1 over the
    // whole picture and not over its stored part.
    sprite->setMaterial(
        Material::fromFragment("precision highp float; varying vec2 v_texCoord; uniform sampler2D u_texture;"
                               "void main() { gl_FragColor = texture2D(u_texture, 1.0 - v_texCoord); }"));
    std::ranges::reverse(image.pixels);
    EXPECT_EQ(snapshot(*sprite).pixels, image.pixels);
}

// Whatever lies under the cover may be skipped only while the cover is opaque, upright and
// unclipped. Each step below breaks one of these, and the red in the corner has to come back.
TEST_F(Drawing, OnlyAnOpaqueCoverOverEverythingHidesWhatIsBelow) {
    place({10, 10, kRed});
    Sprite* cover = place({kSide, kSide, kGreen});
    place({10, 10, kPaper}, {50, 50});
    EXPECT_EQ(pixel(0, 0), kGreen);
    EXPECT_EQ(pixel(55, 55), kPaper);

    cover->setOpacity(128);
    // At opacity 128 about half of the red comes through, some 127.
    EXPECT_GT(pixel(0, 0).r, 100);
    cover->setOpacity(255);
    // A square turned by 45 degrees about its middle leaves the corners of the window bare.
    cover->setRotation(45);
    EXPECT_EQ(pixel(0, 0), kRed);
    cover->setRotation(0);
    // Adding the cover to the clip moves it there, so it now fills only 2 by 2 pixels.
    scene()->add(make<ClipNode>(Size(2, 2)))->add(cover);
    EXPECT_EQ(pixel(5, 5), kRed);
}

TEST_F(Drawing, EdgesHaveNoFringeAndReducedPicturesDoNotShimmer) {
    scene()->add(make<ColorLayer>(kPaper));
    // The gaps are transparent black. If colour and alpha were blended separately, a point halfway
    // between two rows would come out near 191 on white paper, not 255.
    Image stripes(150, 150, {0, 0, 0, 0});
    for (int row = 0; row < 150; row += 2)
        std::fill_n(&stripes.at(0, row), 150, kPaper);
    Sprite* sprite = place(stripes);
    sprite->setScale(1.3f);
    EXPECT_GE(pixel(75, 75).r, 254);

    // The 150 rows shrink to 42, so each pixel spans about 3.6 of them. Half are black and half
    // let the paper through, so their mean stays near 128 wherever the sprite sits; picking single
    // rows would make it jump with y.
    sprite->setScale(0.28f);
    sprite->setTint(kBlack);
    for (const float y : {75.0f, 75.2f, 75.5f, 75.9f}) {
        sprite->setY(y);
        EXPECT_NEAR(pixel(75, 75).r, 128, 24);
    }
}

// The snapshot has the sprite's own 8 by 6 pixels, whatever its scale and place and though its
// scene is hidden. Red has to stay 200; multiplied by its alpha, it would be saved as about 100.
TEST_F(Drawing, AHiddenNodeIsSavedWithStraightAlphaAndAFailedSaveIsReported) {
    Sprite* sprite = place({8, 6, {200, 100, 0, 128}}, {500, 500});
    sprite->setScale(0.1f);
    scene()->setVisible(false);
    ASSERT_TRUE(snapshot(*sprite).savePng(assetPath("photo.png")));
    // A file that fails to load becomes an empty image, so the size check stops the test before
    // any pixel is read.
    const Image photo = Image::load("photo.png").value_or(Image());
    ASSERT_EQ(photo.pixels.size(), 48U);
    EXPECT_NEAR(photo.at(0, 0).r, 200, 1);
    EXPECT_EQ(photo.at(0, 0).a, 128);
    EXPECT_FALSE(photo.savePng(assetPath("nowhere/photo.png")));
}

TEST_F(Drawing, ASheetsFrameOutlivesBothCaches) {
    ASSERT_TRUE(quartered(40).savePng(assetPath("sheet.png")));
    // The frame gives no x or y and so starts at the sheet's top left, within the green quarter.
    writeAsset("sheet.plist", plist("<key>texture</key><string>sheet.png</string><key>frames</key><dict><key>leaf</key>"
                                    "<dict><key>width</key><integer>20</integer><key>height</key><integer>10</integer>"
                                    "</dict></dict>"));
    ASSERT_TRUE(frames().loadSheet("sheet.plist"));
    scene()->add(make<Sprite>(frames().find("leaf")))->setPosition(10, 5);
    // From here on only the sprite holds the frame and its texture. Its 20 by 10 pixels end at
    // (19, 9).
    frames().removeSheet("sheet.plist");
    textures().remove("sheet.png");
    EXPECT_FALSE(frames().find("leaf"));
    EXPECT_EQ(pixel(19, 9), kGreen);
    EXPECT_EQ(pixel(19, 10), kNothing);
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
    Image framed(30, 30, kRed);
    // Only the top right pixel is green. Plain stretching to 150 by 90 would spread it over 5 by 3
    // pixels and turn (148, 89) green too.
    framed.at(29, 0) = kGreen;
    NineSlice* panel = scene()->add(make<NineSlice>(frameOf(framed)));
    panel->setAnchor({0, 0});
    panel->setSize({150, 90});
    EXPECT_EQ(pixel(149, 89), kGreen);
    EXPECT_EQ(pixel(148, 89), kRed);
    EXPECT_EQ(pixel(75, 45), kRed);
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    ProgressTimer* timer = scene()->add(make<ProgressTimer>(frameOf(quartered(100))));
    timer->setPosition(50, 50);
    // An action of no length still needs one step to take effect.
    timer->run(act::progressTo(0, 40));
    step();
    // Forty percent is 144 degrees, clockwise from the top. The point (95, 5) lies at 135 degrees
    // and shows; (55, 5) at about 174 and (45, 95) at about 354 do not.
    EXPECT_EQ(pixel(95, 5), kRed);
    EXPECT_EQ(pixel(55, 5), kNothing);
    EXPECT_EQ(pixel(45, 95), kNothing);

    timer->setKind(ProgressTimer::Kind::Bar);
    // The bar grows from the left at full height, so its 40 percent are the columns 0 to 39.
    timer->setMidpoint({0, 0});
    timer->setChangeRate({1, 0});
    EXPECT_EQ(pixel(39, 95), kGreen);
    EXPECT_EQ(pixel(40, 95), kNothing);
}

TEST_F(Drawing, GlyphLabelsSetTheirCellsSideBySide) {
    ASSERT_TRUE(quartered(20).savePng(assetPath("digits.png")));
    writeAsset("digits.fnt", "common lineHeight=20\npage id=0 file=\"digits.png\"\n"
                             "char id=48 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n"
                             "char id=49 x=10 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n");
    // Both ways to make a font have to give the same cells: `0` is the left half of the picture,
    // green above red, and `1` the right half, all red. The `?` has no cell and takes no room,
    // which leaves 3 times 10 pixels.
    for (const GlyphFont& font :
         {GlyphFont::load("digits.fnt"), GlyphFont::fromStrip(textures().frame("digits.png"), 10, 20, '0')}) {
        const Image drawn = snapshot(*make<GlyphLabel>("1?01", font));
        ASSERT_EQ(drawn.width, 30);
        EXPECT_EQ(drawn.at(5, 5), kRed);
        EXPECT_EQ(drawn.at(15, 5), kGreen);
    }
}

TEST_F(Drawing, TextLabelsWrapAndHaveChineseCharacters) {
    auto* label = make<TextLabel>("one two three four", "any", 20);
    const float oneLine = label->height();
    // A height of 0 sets no limit, so the label grows with its lines.
    label->setBox({90, 0});
    EXPECT_GT(label->height(), 1.8f * oneLine);
    // Characters that a font lacks would all be the same box.
    EXPECT_NE(snapshot(*make<TextLabel>("美", "any", 20)).pixels, snapshot(*make<TextLabel>("发", "any", 20)).pixels);
}

TEST_F(Drawing, AMaterialGetsItsUniformsAndABrokenOneIsRefused) {
    const MaterialPtr material = Material::fromFragment(
        "precision mediump float; varying vec2 v_texCoord; uniform sampler2D other; uniform vec3 extra;"
        "void main() { gl_FragColor = texture2D(other, v_texCoord) + vec4(extra, 0.0); }");
    ASSERT_TRUE(material);
    // The shader reads this texture in place of the sprite's own, so no red is left: green plus
    // the added blue gives cyan.
    material->set("other", frameOf({1, 1, kGreen}).texture);
    material->set("extra", Material::Triple{0, 0, 1});
    place({10, 10, kRed})->setMaterial(material);
    EXPECT_EQ(pixel(5, 5), (Rgba{0, 255, 255, 255}));
    EXPECT_FALSE(Material::fromFragment("nonsense"));
}

TEST_F(Drawing, ParticlesStayBehindTheirEmitterAndABurstRemovesItself) {
    ASSERT_TRUE(Image(4, 4, kPaper).savePng(assetPath("dot.png")));
    std::string entries = "<key>texture</key><string>dot.png</string><key>colors</key><string>FF0000</string>";
    for (const char* key : {"burst", "life", "endAlpha"})
        entries += std::string("<key>") + key + "</key><real>1</real>";
    writeAsset("burst.plist", plist(entries + "<key>startSize</key><real>20</real>"));
    const Weak<Particles> burst = scene()->add(Particles::load("burst.plist"));
    burst->setRemovesWhenDone(true);
    burst->setPosition(50, 50);
    step(2);
    // The particles already out must stay at (50, 50) while their emitter moves away.
    burst->setPosition(150, 150);
    EXPECT_EQ(pixel(50, 50), kRed);
    step(65);
    // The reference is weak, so it empties once the burst has removed itself and does not keep it
    // alive.
    EXPECT_FALSE(burst);
}

TEST_F(Drawing, DamagedFilesLoadAsNothing) {
    // An empty file, a picture that breaks off after its first bytes, and a property list cut
    // short: each loader has to give an empty result for all of them.
    for (const std::string content : {"", "\x89PNG\r\n\x1a\n\x01\x02", "<plist><dict><key>frames"}) {
        writeAsset("bad", content);
        EXPECT_FALSE(textures().frame("bad"));
        EXPECT_FALSE(frames().loadSheet("bad"));
        EXPECT_FALSE(Particles::load("bad"));
        EXPECT_TRUE(GlyphFont::load("bad").glyphs.empty());
    }
    // A font that cannot be loaded must still leave the text visible.
    EXPECT_GT(make<TextLabel>("text", "bad", 20)->width(), 0);
}

} // namespace
