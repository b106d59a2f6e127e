/*
 * Lets a Monkey play for the given time and until each name on the command's line has been seen.
 * Sights ticks the names off, both from a frame observer and after each gesture, while a Referee
 * checks every gesture. Frames and ticks live in the carryover, so that a restart of the game goes
 * on with them.
 */
#include "tests/drive/MonkeyRun.h"

#include "tests/drive/Referee.h"
#include "tests/support/Monkey.h"

#include <algorithm>
#include <iostream>

namespace {

/// How long the monkey may go on for the sights that it has not come across in its time.
constexpr int kOvertimeFrames = 60 * 60 * Player::kFramesPerSecond;
constexpr int kFramesPerTry = 45 * Player::kFramesPerSecond;

/// The names that a monkey has to come across.
class Sights final {
public:
    // Takes all the words that are left, so the number has to be read before. Ticks are kept by
    // index, which still fits after a restart because the same line gives the same names.
    Sights(Words& words, Drive& drive) : m_player(drive.player), m_progress(drive.carryover.monkey) {
        while (words.left() > 0)
            m_names.push_back(words.next());
        // A loading scene comes and goes within one gesture.
        m_player.setFrameObserver([this] { tickOff({m_player.scene()}); });
    }
    Sights(const Sights&) = delete;
    Sights& operator=(const Sights&) = delete;
    // The observer holds `this`, so it must go before the object does, also when a throw ends the
    // run.
    ~Sights() { m_player.setFrameObserver(nullptr); }

    void tickOff(const std::vector<engine::Node*>& nodes) {
        for (std::size_t index = 0; index < m_names.size(); ++index) {
            const auto matches = [&](const engine::Node* node) { return node && answersTo(*node, m_names[index]); };
            if (m_progress.seen.test(index) || std::ranges::none_of(nodes, matches))
                continue;
            m_progress.seen.set(index);
            std::cout << "saw " << m_names[index] << " after " << m_progress.frames / Player::kFramesPerSecond
                      << " s\n";
        }
    }

    std::string unseen() const {
        std::string names;
        for (std::size_t index = 0; index < m_names.size(); ++index)
            if (!m_progress.seen.test(index))
                names += ' ' + m_names[index];
        return names;
    }

private:
    std::vector<std::string> m_names;
    Player& m_player;
    MonkeyProgress& m_progress;
};

/// What is still unseen is most likely where the script began.
void leadBack(Drive& drive) {
    drive.player.open("home");
    if (const std::string_view screen = drive.carryover.lastOpenedScreen.get(); !screen.empty())
        drive.player.open(screen);
}

} // namespace

void runMonkey(Drive& drive, Words& words) {
    const int frames = Player::framesIn(words.number());
    MonkeyProgress& progress = drive.carryover.monkey;
    Sights sights(words, drive);

    Player& player = drive.player;
    if (!player.launched())
        player.launch();
    // Counts on from earlier lives: with 5000 frames done and 100 in this player it is -4900, so
    // the next sum starts from 5000.
    const int firstFrame = player.framesPlayed() - progress.frames;
    Monkey monkey(player, drive.seed + static_cast<unsigned>(player.framesPlayed()));
    Referee referee(player);

    for (int nextTry = frames; !engine::director().quitting();) {
        // With 600 seconds asked for and a name unseen, this leads back at 600 s, then about every
        // 45 s, and throws at the first try from 4200 s on.
        if (progress.frames >= nextTry && !sights.unseen().empty()) {
            if (progress.frames >= frames + kOvertimeFrames)
                throw std::runtime_error("the monkey never saw" + sights.unseen());
            leadBack(drive);
            nextTry = progress.frames + kFramesPerTry;
        }
        monkey.act();
        progress.frames = player.framesPlayed() - firstFrame;
        referee.check();
        if (progress.frames >= frames && sights.unseen().empty() && referee.sawSceneChange()) {
            std::cout << "the monkey played for " << progress.frames / Player::kFramesPerSecond << " s\n";
            // The next `monkey` command must start from zero.
            progress = {};
            return;
        }
        sights.tickOff(visibleNodes());
    }
    // The line was counted before it ran, so one step back makes the next life take it up again.
    --drive.carryover.nextLine;
    drive.carryover.restartWanted = true;
}
