/*
 * Compares the game with what it was at the last check, and throws when it has gone wrong or
 * stands still. Balances are compared by key, while the scene and the bare mask each have a
 * Standstill with the frame since which the same node has been there. The constructor takes the
 * first reading, so that the first check has something to compare with.
 */
#include "tests/drive/Referee.h"

#include <algorithm>
#include <array>

using engine::Node;

namespace {

constexpr std::array kBalanceKeys{"gold", "Zuanshi", "kongSg"};
constexpr int kLongestSceneSeconds = 20 * 60;
constexpr int kLongestBareMaskSeconds = 30;

/// The topmost mask, when nothing on it can be touched: such a one has to go by itself, or at a tap.
Node* bareMask() {
    const std::vector<Node*> nodes = unmaskedNodes();
    if (nodes.empty() || !isMask(*nodes.back()))
        return nullptr;
    // A node that covers the window is no button, even when it listens to touches.
    const auto isButton = [](const Node* node) { return node->listensToTouches() && !coversWindow(*node); };
    return std::ranges::any_of(nodes, isButton) ? nullptr : nodes.back();
}

} // namespace

Referee::Referee(const Player& player) : m_player(player), m_scene{player.scene(), player.framesPlayed()} {
    checkBalances();
}

void Referee::check() {
    checkBalances();
    if (const unsigned error = engine::takeGlError())
        throw std::runtime_error("OpenGL error " + std::to_string(error));
    checkMovesOn(m_bareMask, bareMask(), kLongestBareMaskSeconds);
    m_sceneChanged = checkMovesOn(m_scene, m_player.scene(), kLongestSceneSeconds);
}

void Referee::checkBalances() {
    for (const char* key : kBalanceKeys) {
        const int balance = engine::store().getInt(key);
        // So -5 to -8 passes, but 3 to -1 throws.
        const auto before = m_balances.find(key);
        // A script may have stored a negative balance on purpose.
        if (balance < 0 && before != m_balances.end() && before->second >= 0)
            throw std::runtime_error(std::string(key) + " went down to " + std::to_string(balance));
        m_balances[key] = balance;
    }
}

bool Referee::checkMovesOn(Standstill& standstill, Node* now, int limitSeconds) const {
    // No node at all counts as moving on and starts the time afresh. The weak reference keeps a
    // new node at a freed address from passing for the old one.
    if (!now || now != standstill.node.get()) {
        standstill = {now, m_player.framesPlayed()};
        return true;
    }
    if (m_player.framesPlayed() - standstill.sinceFrame > limitSeconds * Player::kFramesPerSecond)
        throw std::runtime_error("a dead end: no way past " + classNameOf(*now) + " in " +
                                 std::to_string(limitSeconds) + " s of\n" + describeTree());
    return false;
}
