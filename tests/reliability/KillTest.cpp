// The game runs in a child process, which reports its books before each deed and after the last one. It is killed in
// the middle of a deed, and the disk must then hold the books from just before that deed or from just after it.

#include "tests/support/Player.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <random>
#include <regex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using engine::store;

/// Taps lead up to it, and then one more changes the books.
struct Deed {
    // Also runs after the previous deed of the same errand, in the same process, so it starts from
    // whatever that deed left on the screen.
    std::function<void(Player&)> leadUp;
    const char* button;
};

// The deeds run in order in one process, after its screen has been opened once.
struct Errand {
    const char* name;
    const char* screen;
    std::vector<Deed> deeds;
};

/// Waits for each button, and for what it sets moving.
std::function<void(Player&)> taps(std::vector<std::string> buttons) {
    // The list is moved into the closure because the returned function is kept in kErrands and
    // called long after this call has ended.
    return [buttons = std::move(buttons)](Player& player) {
        for (const std::string& button : buttons) {
            player.tap(player.waitFor(button));
            player.wait(0.7f);
        }
    };
}

// The second bottle is tapped only when huanFxLayer has gone, and the mix counts as ready when
// heibaiHd turns up.
void pourTwoBottles(Player& player) {
    player.tap("peisejiemian_1_15.png[5]");
    player.waitUntilGone("huanFxLayer");
    player.tap("peisejiemian_1_15.png[6]");
    player.waitFor("heibaiHd");
}

// The dialog must be seen before its absence means anything. No tap closes it here; it goes by
// itself.
void skipTarget(Player& player) {
    player.waitFor("CShowTargetDlg");
    player.waitUntilGone("CShowTargetDlg");
    taps({"m_tiaoguo", "m_rightBtn", "m_rightBtn", "m_rightBtn", "m_rightBtn"})(player);
}

void dyeAndBraid(Player& player) {
    taps({"m_tiaoguo", "m_rightBtn", "m_rightBtn", "mf_it_11.png", "m_colorView>Button[1]"})(player);
    player.drag({visibleCenter(player.get("mf_it_11.png")), {240, 420}});
    player.wait(1);
    taps({"m_rightBtn"})(player);
    player.drag({visibleCenter(player.get("bianzi.png")), {250, 410}});
    player.wait(1);
}

// Every deed has to change the books, or the test could not tell its two sides apart.
const Errand kErrands[] = {
    {"Buying",
     "dress-up",
     {{taps({"shouye_fenlei_2.png", "view/lian_4.png"}), "unlockBtn"},
      {taps({"shouye_fenlei_3.png", "yf_sy_2_1_1.png"}), "unlockBtn"},
      {taps({"m_goldLable>shouye_tiao_1_5.png"}), "tankuang_goumai_1_7.png[2]"}}},
    {"Mixing",
     "color-mixing",
     {{[](Player& player) {
           pourTwoBottles(player);
           taps({"jia"})(player);
       },
       "shiguan_tankuang_3.png"},
      {taps({"guanbi.png"}), "wangcheng"}}},
    {"FinishingALevel", "salon", {{skipTarget, "m_finishBtn"}}},
    {"FinishingAFreePlay",
     "salon-free",
     {{[](Player& player) {
           dyeAndBraid(player);
           taps({"zhuanshi.png", "faqia2.png"})(player);
       },
       "unlockBtn"},
      {taps({"m_rightBtn"}), "m_finishBtn"}}},
};

// Each game starts from this same stock, so the books of a killed game can be compared with those
// of the undisturbed one.
void stockUp() {
    const std::map<std::string, int> stock{{"YinDao", 2}, {"level", 14},       {"gold", 9000},  {"Zuanshi", 50},
                                           {"kongSg", 2}, {"createSg", 2},     {"sgNum1", 4},   {"sgNumColor1", 12},
                                           {"sgNum2", 6}, {"sgNumColor2", 20}, {"sgNumHb2", 30}};
    for (const auto& [key, value] : stock)
        store().setInt(key, value);
}

/// All that the player owns, on one line.
std::string booksOf(const engine::Store& progress) {
    // The whole key has to match: sgNum1 and sgNumColor12 count, a bare sgNum does not. The
    // pattern is static so that it is compiled only once.
    static const std::regex owned("gold|Zuanshi|level|m_expValue|kongSg|createSg|sgNum(Color|Hb|Tj)?[0-9]+|"
                                  ".*Unlock.*|lian|yf|saveFxNew0");
    std::string books;
    for (const auto& [key, value] : progress.values())
        if (std::regex_match(key, owned))
            books += key + '=' + progress.getString(key, std::to_string(progress.getInt(key))) + ' ';
    // The newline tells nextBooks() where a report ends. It also keeps the line from being empty
    // when nothing is owned, so an empty report can only mean death.
    return books + '\n';
}

/// A game that runs an errand in a process of its own, and then waits for its death.
class Victim final {
public:
    Victim(const Errand& errand, const std::filesystem::path& folder) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (m_process = fork()) < 0)
            throw std::system_error(errno, std::generic_category());
        // The child never returns from here, so it cannot run on into the tests of its parent.
        if (m_process == 0)
            live(errand, folder, ends[1]);
        // While the parent held this end open, read() would never see the end of the pipe, and
        // nextBooks() would hang after the game's death.
        close(ends[1]);
        m_reports = ends[0];
    }
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;
    ~Victim() {
        kill();
        close(m_reports);
    }

    /// Waits for them. Empty once the game has died.
    std::string nextBooks() const {
        std::string books;
        // Reading byte by byte takes nothing of the next report. Reports written before a death
        // stay in the pipe and are still delivered, and then read() returns 0.
        for (char letter = 0; letter != '\n' && read(m_reports, &letter, 1) == 1;)
            books += letter;
        return books;
    }

    /// False when it had died of something else.
    bool kill() {
        // The exchange makes a second call, such as the destructor's, do nothing. Passing 0 on to
        // ::kill would signal the whole process group of the test.
        const pid_t process = std::exchange(m_process, 0);
        int status = 0;
        // A child that has exited but was not yet waited for still accepts the signal, so only the
        // status from waitpid tells what ended it. The wait also means that nothing writes to the
        // folder any more.
        return process > 0 && ::kill(process, SIGKILL) == 0 && waitpid(process, &status, 0) == process &&
               WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    [[noreturn]] static void live(const Errand& errand, const std::filesystem::path& folder, int reports) {
        constexpr float kSecondsAfterDeed = 1.5f;
        // If the test itself dies, the game goes with it instead of staying in pause() forever.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            Player player(folder);
            stockUp();
            player.open(errand.screen);
            for (const Deed& deed : errand.deeds) {
                deed.leadUp(player);
                // The button is found before the report, so that little but the tap lies between
                // the report and the deed.
                const engine::Vec2 button = visibleCenter(player.get(deed.button));
                dprintf(reports, "%s", booksOf(store()).c_str());
                player.tap(button);
                player.wait(kSecondsAfterDeed);
            }
            dprintf(reports, "%s", booksOf(store()).c_str());
            // The game stays alive after its last deed, so a late kill still finds a process that
            // dies of SIGKILL.
            pause();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        // A plain exit would run the exit handlers and static destructors that the child inherited
        // from the test program.
        _exit(EXIT_FAILURE);
    }

    pid_t m_process = 0;
    int m_reports = -1;
};

struct Report {
    std::string books;
    Clock::time_point time;
};

// Gives one report more than there are deeds: deed n lies between reports n and n + 1. If the game
// dies, the rest are empty and the loop still ends. The game is declared after the folder, so it
// is dead before the folder is removed.
std::vector<Report> runUndisturbed(const Errand& errand) {
    const TemporaryDirectory folder;
    const Victim game(errand, folder.path());
    std::vector<Report> reports;
    while (reports.size() <= errand.deeds.size()) {
        std::string books = game.nextBooks();
        reports.push_back({std::move(books), Clock::now()});
    }
    return reports;
}

/// Short delays are as likely as long ones, for the write comes early in a deed.
Clock::duration randomDelay(std::mt19937& random, Clock::duration longest) {
    // The share runs from 10^-2.5, about 0.003, up to 1. With a longest delay of 1.5 s that is 5
    // ms to 1.5 s, and half of the delays stay below 85 ms.
    constexpr double kOrdersOfMagnitude = 2.5;
    const double share = std::pow(10, -std::uniform_real_distribution(0.0, kOrdersOfMagnitude)(random));
    return std::chrono::duration_cast<Clock::duration>(longest * share);
}

constexpr int kKills = 200;
/// Of each errand, so that they can run side by side.
constexpr int kBatches = 2;
// 200 kills / 2 batches / 4 errands = 25 for each test case.
constexpr std::size_t kKillsInBatch = kKills / kBatches / std::size(kErrands);

using Killing = testing::TestWithParam<std::tuple<Errand, int>>;

// An undisturbed run supplies the expected books and the length of each deed; then a new game is
// killed for each round.
TEST_P(Killing, LeavesEachDeedWholeOrUndone) {
    const auto& [errand, batch] = GetParam();
    const std::vector<Report> reports = runUndisturbed(errand);
    for (std::size_t deed = 0; deed < errand.deeds.size(); ++deed) {
        ASSERT_NE(reports[deed + 1].books, "") << "the game died before the end of deed " << deed;
        ASSERT_NE(reports[deed + 1].books, reports[deed].books) << "deed " << deed << " changed nothing";
    }

    // The batch is the seed, so the batches draw different delays and each draws the same ones in
    // every run.
    std::mt19937 random(batch);
    int whole = 0;
    for (std::size_t death = 0; death < kKillsInBatch; ++death) {
        const TemporaryDirectory folder;
        Victim game(errand, folder.path());
        // The deeds take turns: with three of them, deaths 0, 1, 2, 3 fall in deeds 0, 1, 2, 0.
        std::size_t deed = death % errand.deeds.size();
        // The last report read here is the one sent just before the chosen deed, and the delay
        // counts from it.
        for (std::size_t begun = 0; begun <= deed; ++begun)
            ASSERT_EQ(game.nextBooks(), reports[begun].books);
        std::this_thread::sleep_for(randomDelay(random, reports[deed + 1].time - reports[deed].time));
        ASSERT_TRUE(game.kill());
        // On a busy machine the game may have got further than was meant.
        while (!game.nextBooks().empty())
            ++deed;

        engine::Store disk;
        ASSERT_EQ(disk.open(folder.path()), engine::Store::OpenResult::Opened);
        // If even the last report had arrived, deed + 1 would lie past the end. With three reports
        // and deed at 2, both sides become report 2.
        const Report& after = reports[std::min(deed + 1, reports.size() - 1)];
        ASSERT_THAT(booksOf(disk), testing::AnyOf(reports[deed].books, after.books)) << "killed in deed " << deed;
        whole += booksOf(disk) == after.books ? 1 : 0;
    }
    std::cout << whole << " of " << kKillsInBatch << " deeds had reached the disk\n";
}

std::string caseName(const testing::TestParamInfo<Killing::ParamType>& info) {
    return std::get<Errand>(info.param).name + std::to_string(std::get<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, Killing, testing::Combine(testing::ValuesIn(kErrands), testing::Range(0, kBatches)),
                         caseName);

} // namespace
