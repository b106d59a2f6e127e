#pragma once

#include "Classes/mycode/Prelude.h"

#include <vector>

class vktUISpriteEx;

/// A ring of balls about its own origin, all of one colour but one.
class CBallTable final : public Node {
public:
    static constexpr int kOddBallTag = 1;

    void initWithCount(int count);
    const std::vector<vktUISpriteEx*>& getAllBall() const { return m_balls; }

    /// For a tap on the odd ball.
    const Callback& getRightCall() const { return m_rightCall; }
    void setRightCall(Callback callback) { m_rightCall = std::move(callback); }
    /// For a tap on any other.
    const Callback& getErrorCall() const { return m_errorCall; }
    void setErrorCall(Callback callback) { m_errorCall = std::move(callback); }

private:
    std::vector<vktUISpriteEx*> m_balls;
    Callback m_rightCall;
    Callback m_errorCall;
};
