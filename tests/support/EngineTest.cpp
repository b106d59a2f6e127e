#include "tests/support/EngineTest.h"

#include <fstream>

using namespace engine;

void EngineTest::SetUp() {
    std::string error;
    m_window = Window::open({"test", {kSide, kSide}, true}, {}, error);
    ASSERT_TRUE(m_window) << error;
    files().setAssetRoot(m_assets.path());
    director().setScreenSize({kSide, kSide});
    director().replaceScene(make<Scene>());
    step();
}

void EngineTest::TearDown() {
    director().shutDown();
}

void EngineTest::step(int steps) {
    for (int i = 0; i < steps; ++i)
        director().step();
}

void EngineTest::tap(Vec2 location) {
    input().touchDown(0, location);
    input().touchUp(0, location);
}

Rgba EngineTest::pixel(int x, int y) {
    const Image shot = director().screenshot();
    return shot.at(x, shot.height - 1 - y);
}

Frame EngineTest::frameOf(Image image) {
    return Frame::whole(std::make_shared<Texture>(std::move(image)));
}

Sprite* EngineTest::place(Image image, Vec2 origin, int z) {
    Sprite* sprite = scene()->add(make<Sprite>(frameOf(std::move(image))), z);
    sprite->setPosition(origin + sprite->size().center());
    return sprite;
}

void EngineTest::writeAsset(const std::string& name, const std::string& text) const {
    std::ofstream(assetPath(name), std::ios::binary) << text;
}

void engine::PrintTo(const Rgba& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
