/*
 * Checks the numbered tubes in the store, whose slots start at 1. The key createSg serves both as
 * the number of tubes and as the selector of the slot that setters write to, so ScopedTubeSelector
 * borrows it and must give it back. The tests cover nesting, a process that ends meanwhile,
 * tidying and damaged counts.
 */
#include "Classes/progress/Tubes.h"

#include "tests/progress/ProgressTest.h"

#include <climits>

namespace {

using Tubes = ProgressTest;

TEST_F(Tubes, ASelectedSlotIsGivenBackAlsoWhenSelectionsNest) {
    progress().setCreateSg(3);
    {
        const ScopedTubeSelector second(2);
        // Writing slot 1 needs the selector as well. If it were not returned to 2 afterwards, the
        // next line would write sgNumUser1.
        writeTube(1, {4, 4, 9, -20});
        progress().setSgNumUser(5);
    }
    EXPECT_EQ(tubeCount(), 3);
    EXPECT_EQ(store().getInt("sgNumUser2"), 5);
    EXPECT_EQ(store().getInt("sgNum1"), 4);
    EXPECT_EQ(store().getInt("sgNumColor1"), 9);
    EXPECT_EQ(store().getInt("sgNumHb1"), -20);
}

TEST_F(Tubes, ABorrowedSelectorNeverReachesTheDisk) {
    open("empty");
    appendTube({1, 1, 9, 0});
    appendTube({2, 2, 10, 0});
    step();

    // What a process that died just now would leave behind.
    const ::TemporaryDirectory leftBehind;
    // From here on the selector holds 1, but the disk must still say 2, or the next launch would
    // lose a tube.
    const ScopedTubeSelector first(1);
    std::filesystem::copy(files().writableDirectory(), leftBehind.path());
    engine::Store nextLaunch;
    ASSERT_EQ(nextLaunch.open(leftBehind.path()), engine::Store::OpenResult::Opened);
    EXPECT_EQ(nextLaunch.getInt("createSg"), 2);
}

TEST_F(Tubes, TidyingDropsTheEmptyOnesAndRefillsTheRest) {
    // The first value decides: {0, 3} and {-1, 0} go although other fields are set, while {5, 1}
    // and {2, 0} stay. The rest close up, so colour 13 moves from slot 5 to 2, and usable units
    // return to the made ones, from 1 to 5.
    for (const Tube& tube : {Tube{0, 0, 9, 0}, {0, 3, 10, 0}, {5, 1, 11, 30}, {-1, 0, 12, 0}, {2, 0, 13, 0}})
        appendTube(tube);
    EXPECT_EQ(tidyTubes(), 2);
    EXPECT_EQ(tubeCount(), 2);
    EXPECT_EQ(readTube(1).usableUnits, 5);
    EXPECT_EQ(readTube(1).shade, 30);
    EXPECT_EQ(readTube(2).colorIndex, 13);
}

TEST_F(Tubes, ADamagedCountLosesNoNewTube) {
    // A negative count is treated as none, so the new tube gets slot 1. INT_MAX leaves no next
    // slot to count up to, yet the tube must be stored where tidying finds it.
    progress().setCreateSg(-4);
    EXPECT_EQ(appendTube({3, 3, 9, 0}), 1);
    progress().setCreateSg(INT_MAX);
    const int slot = appendTube({7, 7, 10, 0});
    EXPECT_EQ(slot, tubeCount());
    EXPECT_EQ(tidyTubes(), 2);
    EXPECT_EQ(readTube(2).madeUnits, 7);
}

TEST_F(Tubes, TheColourBookHasASelectorOfItsOwn) {
    progress().setCreateSg(2);
    progress().setCreateSgTj(4);
    progress().setSgNumTj(1);
    EXPECT_EQ(store().getInt("sgNumTj4"), 1);
    // Slot 2 was never written, so it reads 0 even though createSg is also 2.
    progress().setCreateSgTj(2);
    EXPECT_EQ(progress().getSgNumTj(), 0);
}

} // namespace
