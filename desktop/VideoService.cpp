/*
 * Acts out a video's life as a small state machine. `load` and `show` only change the state, and
 * `step` later turns it into reports.
 */
#include "desktop/VideoService.h"

#include "Classes/bridge/HostReports.h"
#include "desktop/Interlude.h"
#include "engine/scene/Director.h"

#include <utility>

namespace {

/// Nothing is really loaded, but the game expects its answer in a later frame.
constexpr int kLoadingSteps = 6;

} // namespace

void VideoService::load() {
    if (m_state != State::Idle && m_state != State::Ready)
        return;
    if (m_state == State::Idle)
        m_state = State::Loading;
    // Loading again while ready keeps the state and repeats the report six steps later.
    m_stepsUntilReady = kLoadingSteps;
}

void VideoService::show() {
    // Relies on the enum's order: Watched and Closed, not yet reported, also refuse.
    if (m_state >= State::Showing)
        return;
    m_state = State::Showing;
    m_stepsUntilReady = 0;
    engine::director().overlay().add(
        engine::make<Interlude>([this](bool watched) { m_state = watched ? State::Watched : State::Closed; }));
}

void VideoService::step() {
    if (m_state == State::Watched || m_state == State::Closed) {
        const bool watched = std::exchange(m_state, State::Idle) == State::Watched;
        // Comes before the report, so that the game's answer finds the next video loading.
        load();
        if (watched)
            hostReport::videoViewed();
        else
            hostReport::videoCanceled();
    } else if (m_stepsUntilReady > 0 && --m_stepsUntilReady == 0) {
        m_state = State::Ready;
        hostReport::videoLoaded();
    }
}
