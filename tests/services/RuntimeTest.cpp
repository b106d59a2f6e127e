/*
 * Tests the program's life cycle: launching, stepping, saving, going to the background and
 * shutting down, along with the pacing of steps. A small application counts its frames in the
 * store and logs its events, so a test can compare how many steps ran with how many reached the
 * disk. Losing a step or sending an event twice shows up in one of the two.
 */
#include "engine/host/Runtime.h"
#include "engine/Engine.h"
#include "engine/host/StepPacer.h"
#include "tests/services/FullDisk.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using Events = std::vector<std::string>;

/// Counts its steps in the store, and notes what happens to it.
class CountingApplication final : public Application {
public:
    explicit CountingApplication(Events& events) : m_events(events) {}
    ~CountingApplication() override { m_events.emplace_back("destroyed"); }

    GlAttributes glAttributes() const override { return {}; }
    bool didFinishLaunching() override {
        auto* scene = make<Scene>();
        // The count lives in the store alone, so each frame changes something that has to be
        // saved.
        scene->timers().everyFrame("count", [] { store().setInt("steps", store().getInt("steps") + 1); });
        scene->setLeaveCallback([this] { m_events.emplace_back("scene left"); });
        director().replaceScene(scene);
        return true;
    }
    void didEnterBackground() override { m_events.emplace_back("background"); }
    void willEnterForeground() override { m_events.emplace_back("foreground"); }

private:
    Events& m_events;
};

class RuntimeTest : public testing::Test {
protected:
    // Opens the store before launching, since the application uses it from its first frame. The
    // one step made here does not show in the count: three more leave 3 on disk.
    void launch() {
        m_runtime.emplace(std::make_unique<CountingApplication>(m_events), m_host, SALON_ASSET_DIR);
        ASSERT_TRUE(m_runtime->openStore(m_data.path()));
        ASSERT_TRUE(m_runtime->launch({720, 1280}));
        m_runtime->step();
    }
    void step(int times) {
        for (int done = 0; done < times; ++done)
            m_runtime->step();
    }

    /// What a process killed now would leave.
    int stepsOnDisk() const {
        // Opens a copy, so that the store in use is neither closed nor changed by the look at it.
        const TemporaryDirectory copy;
        std::filesystem::copy(m_data.path(), copy.path());
        Store saved;
        saved.open(copy.path());
        return saved.getInt("steps");
    }

    // The order matters: members are destroyed in reverse, so the runtime goes first, while the
    // folder, the event list and the host that it uses still exist.
    TemporaryDirectory m_data;
    Events m_events;
    ScriptedHost m_host;
    std::optional<Runtime> m_runtime;
};

TEST_F(RuntimeTest, SavesEveryStepSleepsInTheBackgroundAndEndsScenesFirst) {
    launch();
    step(3);
    EXPECT_EQ(stepsOnDisk(), 3);

    // The program is in the foreground already, so this must pass without an event, as must the
    // second of the two calls for the background.
    m_runtime->enterForeground();
    m_runtime->enterBackground();
    m_runtime->enterBackground();
    // Steps in the background do not count: 3 before, none of these five, and 1 after make 4.
    step(5);
    m_runtime->enterForeground();
    step(1);
    EXPECT_EQ(stepsOnDisk(), 4);

    // Ending the runtime must leave the scene while the application still exists, because the
    // scene's callback writes through it.
    m_runtime.reset();
    EXPECT_THAT(m_events, ElementsAre("background", "foreground", "scene left", "destroyed"));
}

TEST_F(RuntimeTest, ThePlayerIsToldOnceThatSavingFailsAndNothingIsLost) {
    launch();
    {
        // Limited to this block, so that writing works again for the steps that follow.
        const FullDisk full;
        step(200);
    }
    // Saving failed over 200 steps, yet there is one message.
    EXPECT_THAT(m_host.messageBoxes(), ElementsAre(HasSubstr("cannot be saved")));
    step(100);
    // The steps that could not be written were kept in memory and are saved with the later ones:
    // 200 + 100.
    EXPECT_EQ(stepsOnDisk(), 300);
}

TEST_F(RuntimeTest, ThePlayerIsToldOfADamagedStoreInTheirLanguage) {
    // Has to be in place before launch, which opens the store and finds the damage.
    writeFile(m_data.path() / "progress.db", "nothing but scribbles");
    m_host.setLocale("zh_CN");
    launch();
    EXPECT_THAT(m_host.messageBoxes(), ElementsAre(HasSubstr("存档已损坏")));
}

TEST_F(RuntimeTest, TheLanguageFollowsTheLocale) {
    launch();
    // The region chooses between the two Chinese scripts, and only for zh: en_HK stays English.
    // Whatever follows the region, such as an encoding, makes no difference.
    const std::pair<const char*, Language> cases[] = {{"zh_CN.UTF-8", Language::Chinese},
                                                      {"zh", Language::Chinese},
                                                      {"zh_TW", Language::TraditionalChinese},
                                                      {"zh_HK.UTF-8", Language::TraditionalChinese},
                                                      {"zh_SG@x", Language::TraditionalChinese},
                                                      {"zh_MO", Language::TraditionalChinese},
                                                      {"en_HK", Language::English},
                                                      {"C.UTF-8", Language::Other}};
    for (const auto& [locale, language] : cases) {
        m_host.setLocale(locale);
        EXPECT_EQ(currentLanguage(), language) << locale;
    }
}

TEST(StepPacer, GivesSixtyStepsASecondOnAnyDisplay) {
    // Displays slower and faster than the step rate, and one just beside it, where small errors
    // would add up.
    for (const int hertz : {24, 59, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Feeds ten seconds of evenly spaced frames. At 144 hertz most of the 1440 frames give no
        // step, at 24 each has to give two or three, and the sum stays near 600.
        for (int frame = 0; frame < 10 * hertz; ++frame)
            steps += pacer.takeSteps(StepPacer::Clock::time_point(std::chrono::nanoseconds(1s) * frame / hertz));
        EXPECT_NEAR(steps, 600, 2) << hertz;
    }
}

TEST(StepPacer, CatchesUpOnAStallOnlySoFar) {
    StepPacer pacer;
    const StepPacer::Clock::time_point later(10s);
    // Ten seconds would be 600 steps, but one frame gets no more than the limit.
    EXPECT_EQ(pacer.takeSteps(later), StepPacer::kMostStepsPerFrame);
    // The rest of the backlog is dropped, not carried over: a millisecond later nothing is due,
    // and the normal rhythm goes on from there.
    EXPECT_EQ(pacer.takeSteps(later + 1ms), 0);
    EXPECT_EQ(pacer.takeSteps(later + 16ms), 1);
}

} // namespace
