#pragma once

/// The desktop's rewarded videos. Every report reaches the game from `step`, never from inside one of its calls.
class VideoService final {
public:
    /// The game hears shortly that a video is ready.
    void load();
    bool isReady() const { return m_state == State::Ready; }
    /// The game hears exactly one of viewed and canceled.
    void show();
    void step();

private:
    /// In the order of a video's life.
    enum class State { Idle, Loading, Ready, Showing, Watched, Closed };

    State m_state = State::Idle;
    int m_stepsUntilReady = 0;
};
