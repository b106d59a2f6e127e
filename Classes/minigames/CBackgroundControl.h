#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// An endless background: two pictures that scroll left or down, each rejoining behind the other.
class CBackgroundControl final : public Node {
public:
    /// `Automatic` scrolls along the window's longer side.
    enum class Direction { Automatic, Horizontal, Vertical };

    static CBackgroundControl* create(const std::string& first, const std::string& second, Direction direction);
    CBackgroundControl(const std::string& first, const std::string& second, Direction direction);

    void setImage(const std::string& first, const std::string& second);
    void setFlipedX(bool mirrored);

    void start();
    void stop();
    /// In design pixels a second.
    void setMoveSpeed(int speed) { m_speed = speed; }

    /// Runs the whole game `factor` times as fast for `duration` real seconds.
    void speedUpByTime(float duration, float factor);
    const Callback& getSpeedUpEndCall() const { return m_speedUpEndCall; }
    void setSpeedUpEndCall(Callback callback) { m_speedUpEndCall = std::move(callback); }

private:
    void onLeaveStage() override;

    void initShow();
    void update(float seconds);
    void rejoinIfGone(Sprite& picture, const Sprite& other) const;
    void _restoreTime() const;

    Sprite* m_first = add(make<Sprite>());
    Sprite* m_second = add(make<Sprite>());
    bool m_horizontal;
    int m_speed = 500;
    Callback m_speedUpEndCall;
};
