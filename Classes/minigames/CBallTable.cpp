#include "Classes/minigames/CBallTable.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"

namespace {

Rgb randomColor() {
    const auto channel = [] { return static_cast<std::uint8_t>(randomBelow(256)); };
    return {channel(), channel(), channel()};
}

} // namespace

void CBallTable::initWithCount(int count) {
    const Rgb commonColor = randomColor();
    const Rgb oddColor = randomColor();
    const int oddBall = randomBelow(count);
    for (int i = 0; i < count; ++i) {
        const bool odd = i == oddBall;
        const int degrees = i * (360 / count);
        const Vec2 place = engine::apply(engine::placement({0, 0}, {1, 1}, static_cast<float>(-degrees)), perVec2(0.333f, 0));
        vktUISpriteEx* ball = addTouchSprite(this, "ball.png", place, [this, odd] { (odd ? m_rightCall : m_errorCall)(); });
        ball->setTag(odd ? kOddBallTag : 0);
        ball->setTint(odd ? oddColor : commonColor);
        m_balls.push_back(ball);
    }
}
