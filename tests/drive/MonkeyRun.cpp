#include "tests/drive/MonkeyRun.h"

#include "Classes/home/CMainScene.h"
#include "tests/drive/Referee.h"
#include "tests/support/Monkey.h"

#include <algorithm>
#include <iostream>

namespace {

/// How long the monkey may go on for the sights that it has not come across in its time.
constexpr int kOvertimeFrames = 60 * 60 * Player::kFramesPerSecond;

/// Ticks off what is on the screen, and returns the names that are still to be seen.
std::string lookOut(const std::vector<std::string>& sights, MonkeyProgress& progress) {
    std::vector<engine::Node*> nodes = unmaskedNodes();
    nodes.push_back(engine::director().runningScene());
    std::string unseen;
    for (std::size_t index = 0; index < sights.size(); ++index) {
        if (progress.seen.test(index))
            continue;
        if (std::ranges::any_of(nodes,
                                [&](const engine::Node* node) { return node && answersTo(*node, sights[index]); })) {
            progress.seen.set(index);
            std::cout << "saw " << sights[index] << " after " << progress.frames / Player::kFramesPerSecond << " s\n";
        } else {
            unseen += ' ' + sights[index];
        }
    }
    return unseen;
}

/// What is still unseen is most likely where the script began.
void leadBack(Drive& drive) {
    const std::string_view screen = drive.carryover.lastOpenedScreen.get();
    if (!screen.empty() && screen != "home" && drive.player.scene<CMainScene>())
        drive.player.open(screen);
}

} // namespace

void runMonkey(Drive& drive, Words& words) {
    const int frames = Player::framesIn(words.number());
    std::vector<std::string> sights;
    while (words.left() > 0)
        sights.push_back(words.next());

    Player& player = drive.player;
    if (!player.launched())
        player.launch();
    MonkeyProgress& progress = drive.carryover.monkey;
    const int firstFrame = player.framesPlayed() - progress.frames;
    Monkey monkey(player, drive.seed + static_cast<unsigned>(player.framesPlayed()));
    Referee referee(player);

    while (!engine::director().quitting()) {
        monkey.act();
        progress.frames = player.framesPlayed() - firstFrame;
        referee.check();
        const std::string unseen = lookOut(sights, progress);
        if (progress.frames >= frames && unseen.empty() && referee.sawSceneChange()) {
            std::cout << "the monkey played for " << progress.frames / Player::kFramesPerSecond << " s\n";
            progress = {};
            return;
        }
        if (!unseen.empty() && referee.sawSceneChange())
            leadBack(drive);
        if (progress.frames >= frames + kOvertimeFrames && !unseen.empty())
            throw std::runtime_error("the monkey never saw" + unseen);
    }
    --drive.carryover.nextLine;
    drive.carryover.restartWanted = true;
}
