/*
 * Lays out a ring of touchable balls in which one has its own colour and tag, and sends each tap
 * to the right or the wrong callback.
 */
#include "Classes/minigames/CBallTable.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/RingRules.h"
#include "Classes/mycode/Tools.h"

void CBallTable::initWithCount(int count) {
    const RingDeal deal = dealRing(count);
    for (int i = 0; i < count; ++i) {
        const bool odd = i == deal.oddBall;
        // Whole degrees: with 8 balls the step is 45, so ball 3 stands at 135.
        const int degrees = i * (360 / count);
        const Vec2 place =
            engine::apply(engine::placement({0, 0}, {1, 1}, static_cast<float>(-degrees)), perVec2(0.333f, 0));
        // The callback is looked up at the tap, so it may be set after the balls are built.
        vktUISpriteEx* ball =
            addTouchSprite(this, "ball.png", place, [this, odd] { (odd ? m_rightCall : m_errorCall)(); });
        ball->setTag(odd ? kOddBallTag : 0);
        ball->setTint(odd ? deal.oddColor : deal.commonColor);
        m_balls.push_back(ball);
    }
}
