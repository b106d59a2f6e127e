#pragma once

#include "desktop/Interlude.h"

/// The desktop's rewarded videos. Every report reaches the game from `step`, never from inside one of its calls.
class VideoService final {
public:
    /// The game hears shortly that a video is ready.
    void load();
    bool isReady() const { return m_state == State::Ready; }
    /// The game hears exactly one of viewed and canceled.
    void show();
    /// As the close button does. False when nothing is showing.
    bool close();
    void step();

private:
    enum class State { Idle, Loading, Ready, Showing, Watched, Closed };

    State m_state = State::Idle;
    int m_stepsUntilReady = 0;
    engine::Weak<Interlude> m_interlude;
};
