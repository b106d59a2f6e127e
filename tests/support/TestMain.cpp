// The game keeps process-wide singletons, so every test case gets a process of its own.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Names have the form "Suite.Case" that the filter takes. `should_run` honours the filter of this
// run, so cases left out on the command line stay out.
std::vector<std::string> selectedCases(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int suiteIndex = 0; suiteIndex < program.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *program.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index)
            if (const testing::TestInfo& test = *suite.GetTestInfo(index); test.should_run())
                names.push_back(std::string(suite.name()) + '.' + test.name());
    }
    return names;
}

// Starts this same program again with a filter for one case. The child then finds fewer than two
// cases, so `CaseIsolator` lets it run normally and does not fork again.
bool passesAlone(const std::string& name) {
    const std::string filter = "--gtest_filter=" + name;
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "tests", filter.c_str(), "--gtest_brief=1", nullptr);
        // Reached only if `execl` fails; the case then counts as failed.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    // A status of zero means a normal exit with code 0, so a crash counts as a failure too.
    return waitpid(child, &status, 0) == child && status == 0;
}

/// Takes over a run of several cases. ctest asks for one at a time, and never meets it.
class CaseIsolator final : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& program) override {
        const std::vector<std::string> names = selectedCases(program);
        if (names.size() < 2)
            return;
        std::vector<std::string> failed;
        for (const std::string& name : names) {
            // Flushed so that the name appears before the child's own output.
            std::cout << name << '\n' << std::flush;
            if (!passesAlone(name))
                failed.push_back(name);
        }
        std::cout << '\n' << names.size() - failed.size() << " of " << names.size() << " cases passed\n";
        for (const std::string& name : failed)
            std::cout << "FAILED " << name << '\n';
        // Leaves before the framework can run the cases again in this process.
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the raw pointer.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<CaseIsolator>().release());
    return RUN_ALL_TESTS();
}
