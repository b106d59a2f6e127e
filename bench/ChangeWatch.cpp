#include "bench/ChangeWatch.h"

#include <GLES2/gl2.h>

namespace {

constexpr int kEarlyChange = 20;
constexpr int kLastChange = 200;
/// To stay within a minute, each scene's first frame is drawn and then only one in so many.
constexpr int kEarlyDrawInterval = 4;
constexpr int kLaterDrawInterval = 60;

void drawFrame() {
    engine::director().draw();
    glFinish();
}

} // namespace

ChangeWatch::ChangeWatch(Player& player) : m_player(player), m_scene(player.scene()) {
    // The first frame of all belongs to the start-up.
    drawFrame();
    m_player.setFrameObserver([this] { endFrame(); });
    m_frameBegan = Clock::now();
}

ChangeWatch::~ChangeWatch() {
    m_player.setFrameObserver(nullptr);
}

bool ChangeWatch::done() const {
    return m_changes >= kLastChange;
}

void ChangeWatch::endFrame() {
    const bool changed = m_scene != m_player.scene();
    m_scene = m_player.scene();
    const int interval = m_changes <= kEarlyChange ? kEarlyDrawInterval : kLaterDrawInterval;
    if (changed || m_player.framesPlayed() % interval == 0)
        drawFrame();

    const double took = millisecondsSince(m_frameBegan);
    if (took > m_longestFrameMs) {
        m_longestFrameMs = took;
        m_longestFrameScene = classNameOf(*m_player.scene());
    }
    if (changed && ++m_changes == kEarlyChange)
        m_earlyMb = memoryOf("self").residentMb;
    else if (changed && m_changes == kLastChange)
        m_lastMb = memoryOf("self").residentMb;
    m_frameBegan = Clock::now();
}
