#pragma once

#include "engine/scene/Layer.h"

#include <functional>

/// What the desktop shows for a rewarded video: a short cartoon in a little theatre, with a countdown and a close
/// button. It covers the window, takes every touch and key, and removes itself.
class Interlude final : public engine::ColorLayer {
public:
    static constexpr float kSeconds = 5;

    /// `onEnd` runs once, and learns whether the cartoon was watched to its end.
    explicit Interlude(std::function<void(bool watched)> onEnd);

private:
    void addTheatre();
    void addCountdown();
    void addCloseButton();
    void end(bool watched);

    std::function<void(bool)> m_onEnd;
};
