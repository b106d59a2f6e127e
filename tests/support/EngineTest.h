#pragma once

#include "engine/Engine.h"
#include "engine/host/Window.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

/// The bare engine, off screen: an empty scene in a small window, and an empty folder for assets.
class EngineTest : public testing::Test {
protected:
    static constexpr int kSide = 200;

    void SetUp() override;
    void TearDown() override;

    static engine::Scene* scene() { return engine::director().runningScene(); }
    static void step(int steps = 1);
    static void tap(engine::Vec2 location);
    /// The pixel at a design position, freshly drawn.
    static engine::Rgba pixel(int x, int y);

    static engine::Frame frameOf(engine::Image image);
    /// A sprite with its lower-left corner at `origin`, added to the scene.
    static engine::Sprite* place(engine::Image image, engine::Vec2 origin = {0, 0}, int z = 0);

    std::string assetPath(const std::string& name) const { return m_assets.path() / name; }
    void writeAsset(const std::string& name, const std::string& text) const;

private:
    TemporaryDirectory m_assets;
    std::unique_ptr<engine::Window> m_window;
};

namespace engine {
void PrintTo(const Rgba& color, std::ostream* out);
}
