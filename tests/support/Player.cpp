/*
 * Turns test commands into engine input and then lets `step` run the frames in which the game
 * reacts. The constructor fixes clock and random seed and opens the store, and `launch` adds the
 * window and the running game; until then `running` throws, and so does a `step`. Fingers are
 * remembered between calls, so that a gesture can be built from several of them. A name or
 * condition that does not turn up ends in an exception that lists the visible nodes.
 */
#include "tests/support/Player.h"

#include "Classes/app/AppDelegate.h"
#include "tests/support/Screens.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

using engine::Vec2;

namespace {

/// Well below the jump at which a button takes a move for a drag.
constexpr float kSlidePixelsPerFrame = 15;

std::string inQuotes(std::string_view name) {
    return '\'' + std::string(name) + '\'';
}

} // namespace

Player::Player(std::filesystem::path dataDirectory, unsigned seed) : m_dataDirectory(std::move(dataDirectory)) {
    // The member keeps the temporary directory alive. It is declared before `m_runtime`, so the
    // runtime is destroyed first and the directory removed after it.
    if (m_dataDirectory.empty())
        m_dataDirectory = m_freshDirectory.emplace().path();
    setClock("2025-03-07T10:00:00");
    engine::fixRandom(seed);
    start();
    engine::audio().setEffectObserver([this](std::string_view name) { m_playedEffects.emplace_back(name); });
}

Player::~Player() {
    // The observer captures `this`, so it must go before `m_playedEffects` does.
    engine::audio().setEffectObserver(nullptr);
}

void Player::start() {
    m_runtime = std::make_unique<engine::Runtime>(std::make_unique<AppDelegate>(), m_host, m_assetRoot);
    if (!m_runtime->openStore(m_dataDirectory))
        throw std::runtime_error("another copy of the game is using " + m_dataDirectory.string());
}

engine::Runtime& Player::running() const {
    if (!m_launched)
        throw std::runtime_error("the game has not been launched");
    return *m_runtime;
}

void Player::setClock(const std::string& time) {
    std::tm fields{};
    // Lets `mktime` work out whether summer time applies; the zero from above would mean that it
    // never does.
    fields.tm_isdst = -1;
    if (std::istringstream text(time); !(text >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S")))
        throw std::runtime_error("expected a time such as 2025-03-07T10:00:00, found " + inQuotes(time));
    engine::fixClock(std::mktime(&fields));
}

void Player::setAssetRoot(std::filesystem::path root) {
    m_assetRoot = std::move(root);
    // The constructor has already built a runtime with the old root, so the engine is told
    // directly. The member serves the next `start`.
    engine::files().setAssetRoot(m_assetRoot);
}

void Player::launch() {
    if (m_launched)
        throw std::runtime_error("the game is running already");
    if (std::string error; !m_runtime->openWindow({"Hair Salon", m_screenSize, true}, error))
        throw std::runtime_error("no OpenGL: " + error);
    engine::textures().setPunctual(true);
    if (!m_runtime->launch(m_screenSize))
        throw std::runtime_error("the game did not start");
    // Must come before `step`, which throws while this is false.
    m_launched = true;
    step();
}

void Player::open(std::string_view screen) {
    if (!m_launched)
        launch();
    openScreen(screen);
    step();
}

void Player::show(engine::Scene* scene) {
    engine::director().replaceScene(scene);
    step();
}

void Player::relaunch() {
    // Assigning in `start` alone would construct the new runtime while the old one still existed.
    // Frame count and noted effects carry on.
    m_runtime.reset();
    m_launched = false;
    m_fingers.clear();
    start();
    launch();
}

void Player::background() {
    running().enterBackground();
}

void Player::foreground() {
    running().enterForeground();
}

int Player::framesIn(float seconds) {
    // Rounds, because a cast alone could cut a quotient of 5.9999 to 5 frames.
    return static_cast<int>(std::lround(seconds / engine::kStepSeconds));
}

// Each frame counts and reaches the observer, even when the game sleeps or is quitting and does
// not run.
void Player::step(int frames) {
    for (int frame = 0; frame < frames; ++frame, ++m_framesPlayed) {
        // The wall clock goes on while the game sleeps.
        if (running().inBackground())
            engine::advanceFixedClock(engine::kStepSeconds);
        else if (!engine::director().quitting())
            running().step();
        if (m_frameObserver)
            m_frameObserver();
    }
}

void Player::wait(float seconds) {
    step(framesIn(seconds));
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tested before the first step, so one that holds already costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == framesIn(kPatienceSeconds))
            throw std::runtime_error("waited in vain for " + what + "; on screen:\n" + describeTree());
        step();
    }
}

engine::Node& Player::waitFor(std::string_view name) {
    waitUntil([&] { return find(name) != nullptr; }, inQuotes(name));
    return get(name);
}

void Player::waitUntilGone(std::string_view name) {
    waitUntil([&] { return find(name) == nullptr; }, inQuotes(name) + " to go");
}

void Player::down(Vec2 location, int finger) {
    m_fingers[finger] = location;
    engine::input().touchDown(finger, location);
    step();
}

void Player::move(Vec2 location, int finger) {
    m_fingers[finger] = location;
    engine::input().touchMove(finger, location);
    step();
}

void Player::slide(Vec2 location, int finger) {
    // A copy, since each `move` overwrites the finger's entry. The finger must have been put down
    // before.
    const Vec2 from = m_fingers[finger];
    // A way of 40 pixels gives ceil(2.67) = 3 moves of about 13.3 each; a way of zero gives none.
    const int moves = static_cast<int>(std::ceil(engine::distanceBetween(from, location) / kSlidePixelsPerFrame));
    for (int done = 1; done <= moves; ++done)
        move(from + (location - from) * (static_cast<float>(done) / static_cast<float>(moves)), finger);
}

void Player::up(int finger) {
    engine::input().touchUp(finger, m_fingers[finger]);
    step();
}

// The finger rests for three frames, one from `down` and two here, before it lifts.
void Player::tap(Vec2 location) {
    down(location);
    step(2);
    up();
}

void Player::drag(const std::vector<Vec2>& points) {
    down(points.at(0));
    // The first point is where the finger already is, so sliding to it makes no move. An empty
    // list has thrown above.
    for (const Vec2& point : points)
        slide(point);
    up();
}

void Player::back() {
    engine::input().keyDown(engine::Key::Back);
    engine::input().keyUp(engine::Key::Back);
    step();
}

engine::Node& Player::get(std::string_view name) const {
    engine::Node* node = find(name);
    if (!node)
        throw std::runtime_error("expected to see " + inQuotes(name) + ", found only:\n" + describeTree());
    return *node;
}

engine::Image Player::screenshot() {
    // Called only for its check that the game has been launched.
    running();
    return engine::director().screenshot();
}

void Player::shot(const std::filesystem::path& pngFile) {
    if (pngFile.has_parent_path())
        std::filesystem::create_directories(pngFile.parent_path());
    if (!screenshot().savePng(pngFile))
        throw std::runtime_error("cannot write " + pngFile.string());
}
