#include "tests/support/Monkey.h"

#include "Classes/bridge/HostReports.h"
#include "Classes/customer/CTool.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

/// Drawing is slow, but has faults of its own to find.
constexpr int kFramesBetweenPictures = 10 * Player::kFramesPerSecond;
constexpr int kLongestStaySeconds = 90;

/// The buttons that lead out of a scene: home, a mini game's cross, and the modes of the home menu.
constexpr std::array kWaysOut{"huishouye_anniu_1.png", "x_bt_4.png",     "ys_61_bt_1.png", "ys_61_bt_2.png",
                              "ys_61_bt_3.png",        "ys_61_bt_4.png", "shouye_1_10.png"};
/// The buttons that lead deeper into the game: next page, finish, a picker's row, buy, next customer, and bottle the
/// mix.
constexpr std::array kWaysOn{"m_rightBtn", "m_finishBtn", "Button", "unlockBtn", "wc_t_19.png", "wangcheng"};
/// Round the customer's head, as fractions of the window: foam, shower and dryer all do their work along it.
constexpr std::array<Vec2, 6> kRoundTheHead{
    {{0.93f, 0.47f}, {0.92f, 0.66f}, {0.75f, 0.76f}, {0.5f, 0.76f}, {0.29f, 0.66f}, {0.29f, 0.47f}}};

Rect window() {
    return {{0, 0}, director().windowSize()};
}

/// Where the customer's hair is, and most else that is dragged to.
Rect middleOfWindow() {
    const Size size = director().windowSize();
    return {size.at(0.25f, 0.25f), {size.width * 0.55f, size.height * 0.4f}};
}

bool isOneOf(const Node& node, std::span<const char* const> names) {
    return std::ranges::any_of(names, [&](const char* name) { return answersTo(node, name); });
}

std::string describe(const Node& node) {
    return node.picture() + node.name() + std::to_string(node.tag());
}

} // namespace

Monkey::Monkey(Player& player, unsigned seed) : m_player(player), m_random(seed) {}

void Monkey::play(float seconds) {
    const int lastFrame = m_player.framesPlayed() + Player::framesIn(seconds);
    while (m_player.framesPlayed() < lastFrame && !director().quitting())
        act();
}

void Monkey::act() {
    noticeScene();
    if (!(chance(22) && pressOn()) && !(chance(50) && useTool()))
        fumble();
    m_player.step(chance(70) ? between(0, 10) : between(10, 60));
    if (m_player.framesPlayed() >= m_nextPicture) {
        m_player.screenshot();
        m_nextPicture = m_player.framesPlayed() + kFramesBetweenPictures;
    }
}

int Monkey::between(int low, int high) {
    return low + static_cast<int>(m_random() % static_cast<unsigned>(high - low + 1));
}

Node& Monkey::anyOf(const std::vector<Node*>& nodes) {
    return *nodes[between(0, static_cast<int>(nodes.size()) - 1)];
}

Vec2 Monkey::pointIn(const Rect& box) {
    const float across = static_cast<float>(between(10, 90)) / 100;
    const float up = static_cast<float>(between(10, 90)) / 100;
    return box.origin() + box.size().at(across, up);
}

Vec2 Monkey::pointOn(const Node& node) {
    return pointIn(engine::intersection(node.windowBounds(), window()));
}

Vec2 Monkey::target() {
    // What lies under a mask should be out of reach, which is worth a try now and then.
    std::vector<Node*> nodes = chance(85) ? unmaskedNodes() : visibleNodes();
    // So are plain pictures: some screens test touches against those themselves.
    const bool touchableOnly = chance(80);
    std::erase_if(nodes, [&](const Node* node) {
        return (touchableOnly && !node->listensToTouches()) || node->windowBounds().empty() ||
               (staying() && isOneOf(*node, kWaysOut));
    });
    if (nodes.empty() || chance(5))
        return pointIn(window());

    const Node& one = anyOf(nodes);
    const Node& other = anyOf(nodes);
    const Node& lessTried = m_tries[describe(one)] <= m_tries[describe(other)] ? one : other;
    ++m_tries[describe(lessTried)];
    return pointOn(lessTried);
}

void Monkey::noticeScene() {
    if (m_scene.get() == m_player.scene())
        return;
    m_scene = m_player.scene();
    // The way out of the mini games leads through their menu: staying there every time would be staying for ever.
    const int seconds = m_player.find("CMiNiGameSelectView") && chance(70) ? 0 : between(0, kLongestStaySeconds);
    m_staysUntil = m_player.framesPlayed() + seconds * Player::kFramesPerSecond;
}

bool Monkey::pressOn() {
    std::vector<Node*> buttons = unmaskedNodes();
    std::erase_if(buttons, [](const Node* node) { return !isOneOf(*node, kWaysOn); });
    if (!buttons.empty())
        m_player.tap(anyOf(buttons));
    return !buttons.empty();
}

bool Monkey::useTool() {
    std::vector<Node*> tools = unmaskedNodes();
    std::erase_if(tools, [](const Node* node) { return dynamic_cast<const CTool*>(node) == nullptr; });
    if (tools.empty())
        return false;

    const Ref<Node> tool = &anyOf(tools);
    // A wash tool is transparent until it is picked up.
    const bool washes = tool->opacity() == 0;
    m_player.down(visibleCenter(*tool));
    if (washes && tool->opacity() > 0)
        for (const Vec2& place : kRoundTheHead)
            m_player.slide(window().size().at(place.x, place.y));
    m_player.slide(pointIn(middleOfWindow()));
    m_player.up();
    return true;
}

void Monkey::fumble() {
    // The chances add up, in per cent: a tap is by far the likeliest.
    const int roll = between(1, 100);
    if (roll <= 72)
        m_player.tap(target());
    else if (roll <= 76)
        scrub();
    else if (roll <= 84)
        m_player.drag({target(), target()});
    else if (roll <= 93)
        useTwoFingers();
    else if (roll <= 95)
        pressBack();
    else if (roll <= 97)
        sleep();
    else
        changeHost();
}

void Monkey::scrub() {
    m_player.down(target());
    for (int strokes = between(1, 6); strokes > 0; --strokes)
        m_player.slide(pointIn(middleOfWindow()));
    m_player.up();
}

/// The first finger may stay down through whatever the second one does.
void Monkey::useTwoFingers() {
    m_player.down(target(), 0);
    if (chance(30)) {
        for (int taps = between(1, 4); taps > 0; --taps) {
            m_player.down(target(), 1);
            m_player.up(1);
            m_player.step(between(0, 30));
        }
    }
    m_player.down(target(), 1);
    if (chance(30))
        m_player.slide(pointIn(middleOfWindow()), between(0, 1));
    if (chance(5))
        pressBack();
    const int first = between(0, 1);
    m_player.up(first);
    m_player.up(1 - first);
}

void Monkey::pressBack() {
    if (!staying() || chance(20))
        m_player.back();
}

void Monkey::sleep() {
    const bool fingerDown = chance(30);
    if (fingerDown)
        m_player.down(target());
    m_player.background();
    constexpr int kDay = 24 * 60 * 60;
    engine::advanceFixedClock(chance(10) ? between(1, 2 * kDay) : between(1, 60));
    m_player.foreground();
    if (fingerDown)
        m_player.up();
}

void Monkey::changeHost() {
    constexpr std::array kOutcomes{VideoOutcome::Viewed, VideoOutcome::Viewed, VideoOutcome::Canceled,
                                   VideoOutcome::None};
    ScriptedHost& host = m_player.scriptedHost();
    host.setVideoOutcome(kOutcomes.at(between(0, kOutcomes.size() - 1)));
    host.setAnswer("isNetworkConnected", chance(50));
    host.setAnswer("copyToPhoto", chance(80));
    if (chance(20))
        hostReport::bannerShown();
}
