/*
 * Plays the game with random input and throws when a balance falls below zero or the screen stops
 * changing. play() repeats one cycle until the time is up or the game quits: act() picks a
 * gesture, some frames pass, and the checks compare the state with what they remember from earlier
 * rounds. Targets come from the nodes visible at that moment, and the random numbers come from a
 * single seeded generator, so the order in which they are drawn is part of what a seed stands for.
 */
#include "tests/drive/Monkey.h"

#include <algorithm>
#include <array>
#include <iostream>

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kFramesPerSecond = 60;
/// Drawing is slow, but has faults of its own to find.
constexpr int kFramesBetweenPictures = 10 * kFramesPerSecond;
// 300 * 60 = 18000 frames, the five minutes that the error message speaks of.
constexpr int kFramesToDeadEnd = 300 * kFramesPerSecond;
constexpr std::array kBalanceKeys{"gold", "Zuanshi", "kongSg"};

Rect window() {
    return {{0, 0}, engine::director().windowSize()};
}

/// Where the customer's hair is, and most else that is dragged to.
Rect middleOfWindow() {
    const engine::Size size = engine::director().windowSize();
    // In a window of 720x1280 this reaches from 108 to 612 across and from 384 to 1024 up.
    return {size.at(0.15f, 0.3f), {size.width * 0.7f, size.height * 0.5f}};
}

// Compares sizes only; where the node lies plays no part.
bool coversWindow(const Node& node) {
    const Rect box = node.windowBounds();
    return box.width >= window().width && box.height >= window().height;
}

std::vector<Node*> touchableNodes() {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !node->listensToTouches(); });
    return nodes;
}

} // namespace

Monkey::Monkey(Player& player, unsigned seed) : m_player(player), m_random(seed) {}

bool Monkey::play(float seconds, int& framesDone) {
    // Lets the count go on from an earlier process. With 600 frames done and none played in this
    // one, it is -600, so after 25 frames framesDone is 625.
    const int firstFrame = m_player.framesPlayed() - framesDone;
    int nextPicture = framesDone;
    // The screen gets the full five minutes again, whatever was done before.
    m_lastChangeFrame = framesDone;
    while (static_cast<float>(framesDone) < seconds * kFramesPerSecond && !engine::director().quitting()) {
        act();
        // The wait may be 0 frames, so two actions can fall into the same frame.
        m_player.step(chance(70) ? between(0, 10) : between(10, 60));
        // Written through the reference in every round, so the caller has the progress even when
        // the game is interrupted.
        framesDone = m_player.framesPlayed() - firstFrame;

        checkBalances();
        checkForDeadEnd(framesDone);
        if (const Node* scene = m_player.scene(); scene && m_scenesSeen.insert(classNameOf(*scene)).second)
            std::cout << "monkey reached " << classNameOf(*scene) << " after " << framesDone / kFramesPerSecond
                      << " s\n";
        if (framesDone >= nextPicture) {
            m_player.screenshot();
            nextPicture = framesDone + kFramesBetweenPictures;
        }
    }
    // True when the time was played out, false when the game quit first.
    return !engine::director().quitting();
}

// Both ends are included: between(0, 1) gives 0 or 1. The remainder is taken here because the
// standard leaves the numbers from std::uniform_int_distribution to each library.
int Monkey::between(int low, int high) {
    return low + static_cast<int>(m_random() % static_cast<unsigned>(high - low + 1));
}

// Stays a tenth of the box away from its edges, so a box from 50 to 150 gives 60 to 140. The two
// numbers are drawn in separate statements to fix their order.
Vec2 Monkey::pointIn(const Rect& box) {
    const float across = static_cast<float>(between(10, 90)) / 100;
    const float up = static_cast<float>(between(10, 90)) / 100;
    return box.origin() + box.size().at(across, up);
}

Vec2 Monkey::target() {
    // Some screens test touches against plain pictures themselves, so those are worth a try too.
    std::vector<Node*> nodes = chance(70) ? touchableNodes() : visibleNodes();
    // What lies under a dialog's mask is mostly out of reach.
    const auto mask =
        std::ranges::find_if(nodes, [](const Node* node) { return node->listensToTouches() && coversWindow(*node); });
    // A mask at the very front is left alone, as erasing from there would leave nothing to touch.
    // Without any mask the iterator is the end and nothing is erased.
    if (mask != nodes.begin() && chance(60))
        nodes.erase(mask, nodes.end());
    std::erase_if(nodes, [](const Node* node) { return node->windowBounds().empty(); });
    if (nodes.empty() || chance(5))
        return pointIn(window());
    const Node* node = nodes[between(0, static_cast<int>(nodes.size()) - 1)];
    // The part outside the window is cut off first, so a node that is half scrolled away is still
    // hit where it can be seen.
    return pointIn(engine::intersection(node->windowBounds(), window()));
}

void Monkey::act() {
    // One roll decides, so the gaps between the limits are percentages: 70 taps, 12 scrubs, 6
    // drags, 6 with two fingers, 1 back, 2 sleeps and 3 changes of the host.
    const int roll = between(1, 100);
    if (roll <= 70)
        m_player.tap(target());
    else if (roll <= 82)
        scrub();
    else if (roll <= 88)
        m_player.drag({target(), target()});
    else if (roll <= 94)
        useTwoFingers();
    else if (roll <= 95)
        m_player.back();
    else if (roll <= 97)
        sleep();
    else
        changeHost();
}

void Monkey::scrub() {
    m_player.down(target());
    for (int strokes = between(1, 8); strokes > 0; --strokes)
        m_player.slide(pointIn(middleOfWindow()));
    m_player.up();
}

void Monkey::useTwoFingers() {
    m_player.down(target(), 0);
    // Chosen once the first finger is down, so it can hit something that the first touch has
    // brought up.
    m_player.down(target(), 1);
    if (chance(40))
        m_player.slide(pointIn(middleOfWindow()), between(0, 1));
    // The fingers lift in either order, but both do, so the next action starts with none left
    // down.
    const int first = between(0, 1);
    m_player.up(first);
    m_player.up(1 - first);
}

void Monkey::sleep() {
    const bool fingerDown = chance(30);
    if (fingerDown)
        m_player.down(target());
    m_player.background();
    constexpr int kDay = 24 * 60 * 60;
    // The clock moves while the game is in the background, so it learns of the gap on its return.
    // One time in ten the gap may reach two days, which crosses midnight for anything that counts
    // days.
    engine::advanceFixedClock(chance(10) ? between(1, 2 * kDay) : between(1, 60));
    m_player.foreground();
    if (fingerDown)
        m_player.up();
}

void Monkey::changeHost() {
    // Viewed stands here twice, which makes it half of the draws. The choice holds until the host
    // is changed again.
    constexpr std::array kOutcomes{VideoOutcome::Viewed, VideoOutcome::Viewed, VideoOutcome::Canceled,
                                   VideoOutcome::None};
    ScriptedHost& host = m_player.scriptedHost();
    host.setVideoOutcome(kOutcomes.at(between(0, kOutcomes.size() - 1)));
    host.setAnswer("isNetworkConnected", chance(50));
    host.setAnswer("copyToPhoto", chance(80));
}

void Monkey::checkBalances() {
    for (const char* key : kBalanceKeys) {
        const int balance = engine::store().getInt(key);
        const auto before = m_balances.find(key);
        // A script may have stored a negative balance on purpose.
        if (balance < 0 && before != m_balances.end() && before->second >= 0)
            throw std::runtime_error(std::string(key) + " went down to " + std::to_string(balance));
        m_balances[key] = balance;
    }
}

void Monkey::checkForDeadEnd(int frame) {
    // What can be touched, by class and picture, stands for the state of the screen. Nodes that
    // merely move do not change it.
    std::string choices;
    for (const Node* node : touchableNodes())
        choices += classNameOf(*node) + node->picture();
    if (choices != m_lastChoices) {
        m_lastChoices = choices;
        m_lastChangeFrame = frame;
    } else if (frame - m_lastChangeFrame > kFramesToDeadEnd) {
        throw std::runtime_error("a dead end: nothing has changed for five minutes in\n" + describeTree());
    }
}
