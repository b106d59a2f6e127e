#pragma once

#include "Classes/mycode/Tools.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

/// The bare engine with two pictures, "red.png" (40 x 20) and "blue.png" (60 x 60), and an ear for sound effects.
class KitTest : public EngineTest {
protected:
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kBlue{0, 0, 255, 255};
    static inline const Vec2 kMiddle{kSide / 2, kSide / 2};

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Image(40, 20, kRed).savePng(assetPath("red.png")));
        ASSERT_TRUE(Image(60, 60, kBlue).savePng(assetPath("blue.png")));
        audio().setEffectObserver([this](std::string_view name) { m_effects.emplace_back(name); });
    }

    static void addSheetFrame(const std::string& name, int width, int height) {
        frames().add(Frame::whole(std::make_shared<Texture>(Image(width, height, kBlue)), name));
    }

    /// Presses on the first point, moves straight to each of the others and lifts on the last.
    static void stroke(const std::vector<Vec2>& points) {
        engine::input().touchDown(0, points.front());
        for (const Vec2& point : points) {
            engine::input().touchMove(0, point);
            step();
        }
        engine::input().touchUp(0, points.back());
    }

    const std::vector<std::string>& effects() const { return m_effects; }

private:
    std::vector<std::string> m_effects;
};
