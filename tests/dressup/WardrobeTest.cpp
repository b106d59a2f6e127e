/*
 * Checks the wardrobe catalogue, the lists of unlocked items in the store and the outfit that is
 * parsed from text. Stored lists are indexed by an item's position in its tab, so the tests pin
 * positions to pieces and follow entries through the migrations to their new places. Most go
 * through migrateAndRead(), which migrates first and reads afterwards, the order that the lists
 * need.
 */
#include "Classes/dressup/UnlockLists.h"
#include "Classes/mycode/Text.h"
#include "Classes/progress/CGlobalData.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WardrobeTab;

// Safe to call repeatedly: migrations that have already run are not due again, so a second call
// only reads.
UnlockLists migrateAndRead() {
    UnlockLists::runDueMigrations();
    return UnlockLists::read();
}

std::vector<int> unlockedIn(const UnlockLists& lists, WardrobeTab tab) {
    std::vector<int> positions;
    for (const WardrobeItem& item : itemsOf(tab))
        if (lists.isUnlocked(item))
            positions.push_back(item.position);
    return positions;
}

/// Each entry is its own position plus one, so that a migrated list tells where its entries came from.
std::string numberedList(int length) {
    // A length of 3 gives "1,2,3,". No entry is 0, so every item in such a list counts as
    // unlocked.
    std::vector<int> values(length);
    std::iota(values.begin(), values.end(), 1);
    return terminateIntegers(values, ',');
}

// A position is what a player's stored list refers to. If an item were inserted before one of
// these, players would find a different piece unlocked.
TEST(Wardrobe, StoredPositionsKeepTheirPiecesAndPrices) {
    using enum PieceKind;
    using enum Currency;
    const struct {
        WardrobeTab tab;
        int position;
        PieceKind kind;
        int code;
        Price price;
    } cases[] = {
        {Garments, 1, Garment, 102, {Coins, 1500}},   {Garments, 44, Garment, 2203, {Diamonds, 24}},
        {Footwear, 26, Socks, 2103, {Coins, 950}},    {Footwear, 27, Shoes, 101, {Coins, 800}},
        {Footwear, 71, Shoes, 2203, {Diamonds, 8}},   {Extras, 9, Bag, 1301, {Diamonds, 18}},
        {Extras, 24, Wings, 201, {Coins, 800}},       {Extras, 57, Hat, 901, {Coins, 400}},
        {Extras, 83, HandItem, 1003, {Diamonds, 12}}, {Extras, 86, OtherHandItem, 1603, {Coins, 2000}},
    };
    for (const auto& expected : cases) {
        const WardrobeItem item = itemsOf(expected.tab).at(expected.position);
        SCOPED_TRACE(item.icon);
        EXPECT_EQ(item.kind, expected.kind);
        EXPECT_EQ(item.code, expected.code);
        EXPECT_EQ(item.price, expected.price);
    }
}

TEST(Wardrobe, TheCalendarGivesTheNewcomerSetAPieceADay) {
    const auto shownOfTheSet = [](int nextDay) {
        CGlobalData::getInstance().setXinTaoNum(nextDay);
        const NewcomerSet set = NewcomerSet::taozsXin();
        std::vector<PieceKind> kinds;
        for (const WardrobeTab tab : kWardrobeTabs) {
            // The hundreds of a code name the set, as in 1601 / 100 = 16. Faces and hairstyles
            // have no kind, so it is this comparison that keeps them from being dereferenced
            // below.
            for (const WardrobeItem& item : itemsOf(tab))
                if (item.code / 100 == NewcomerSet::kSet && !set.hides(item))
                    kinds.push_back(*item.kind);
        }
        return kinds;
    };
    using enum PieceKind;
    EXPECT_THAT(shownOfTheSet(1), IsEmpty());
    // The pieces come out in wardrobe order, not in the order in which the days give them.
    EXPECT_THAT(shownOfTheSet(5), ElementsAre(Socks, Shoes, Bag, Hat));
    EXPECT_THAT(shownOfTheSet(8), ElementsAre(Garment, Socks, Shoes, Bag, Wings, Hat, OtherHandItem));

    // Entry 2 shows the garment even on the first day; the negative, the far too large and the
    // unreadable entry are passed over without harm to it.
    store().setString("xsTao", "2,-7,9999,x");
    EXPECT_THAT(shownOfTheSet(1), ElementsAre(Garment));
}

TEST(UnlockLists, ANewPlayerOwnsTheStartersAndNothingIsWritten) {
    const UnlockLists lists = migrateAndRead();
    EXPECT_THAT(unlockedIn(lists, Hairstyles), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(unlockedIn(lists, Faces), ElementsAre(0));
    EXPECT_THAT(unlockedIn(lists, Garments), ElementsAre(0));
    EXPECT_THAT(unlockedIn(lists, Footwear), ElementsAre(27));
    EXPECT_THAT(unlockedIn(lists, Extras), IsEmpty());
    EXPECT_FALSE(store().contains("xz"));
    // The default of 1 makes a missing marker fail, so both have to be stored as 0 although no
    // list is written.
    EXPECT_EQ(store().getInt("GengXin", 1) + store().getInt("NewGengXin", 1), 0);
}

TEST(UnlockLists, AVideoUnlockEndsWithTheProcessEvenAfterAPurchaseHasStoredIt) {
    UnlockLists lists = migrateAndRead();
    lists.unlockByVideo(itemsOf(Faces)[2]);
    lists.unlockForGood(itemsOf(Faces)[4]);
    // The purchase of face 4 writes the whole list, and with it the video unlock of face 2, as -99
    // instead of 1.
    EXPECT_EQ(store().getString("lian"), "1,0,-99,0,1,0,");
    EXPECT_THAT(unlockedIn(migrateAndRead(), Faces), ElementsAre(0, 2, 4));

    // Stands in for the end of the process. The stored -99 counts only while this instance
    // remembers the video, so face 2 is locked again.
    CGlobalData::destroyInstance();
    EXPECT_THAT(unlockedIn(migrateAndRead(), Faces), ElementsAre(0, 4));
}

TEST(UnlockLists, TheOldestListsPassThroughBothMigrationsOnce) {
    store().setString("yf", numberedList(42));
    store().setString("xz", numberedList(48));
    store().setString("mz", numberedList(66));
    migrateAndRead();
    // The second run has to leave the lists alone; moving the entries again would shift every
    // later position.
    migrateAndRead();

    // An inserted item has the entry 0, and the comparison below subtracts one, which gives -1.
    constexpr int kNew = -1;
    const struct {
        const char* key;
        int position;
        int oldPosition;
    } cases[] = {{"yf", 23, 23},   {"yf", 24, kNew}, {"yf", 44, 41}, {"xz", 11, 11},
                 {"xz", 26, kNew}, {"xz", 27, 12},   {"xz", 50, 35}, {"xz", 51, kNew},
                 {"xz", 54, kNew}, {"mz", 12, kNew}, {"mz", 24, 12}, {"mz", 39, kNew},
                 {"mz", 42, 27},   {"mz", 72, kNew}, {"mz", 81, 63}, {"mz", 84, 63}};
    for (const auto& moved : cases) {
        const std::vector<int> list = parseIntegers(store().getString(moved.key), ',', 200);
        EXPECT_EQ(list.at(moved.position) - 1, moved.oldPosition) << moved.key << " " << moved.position;
    }
}

TEST(UnlockLists, OverlongListsStopAtTheirEnd) {
    for (const WardrobeTab tab : kWardrobeTabs)
        store().setString(UnlockLists::keyOf(tab), numberedList(5000));
    const UnlockLists lists = migrateAndRead();

    EXPECT_TRUE(lists.isUnlocked(Faces, 5));
    // Stored entry 6 holds 7 and not 0, yet there are only six faces, so it must not count.
    EXPECT_FALSE(lists.isUnlocked(Faces, 6));
    // The migration inserts entries but cuts the list to the number of items.
    EXPECT_EQ(parseIntegers(store().getString("mz"), ',', 5000).size(), itemsOf(Extras).size());
    EXPECT_EQ(WornOutfit::parse(numberedList(5000)).slots.back(), 15);
}

TEST(UnlockLists, LockedPiecesComeOffButGiftsAndUnknownPiecesStay) {
    // Locked face 4 falls back to 1, and locked 202 and 303 fall back to 101, so the model stays
    // dressed. Locked accessories such as 301 become 0. The gift 1601 stays, while 1602 of the
    // same set goes, and 9901, which is in no list, is left as it is.
    const WornOutfit stored = WornOutfit::parse("7,1601,0,1,4,0,301,202,303,9901,0,101,0,8,1602,");
    EXPECT_THAT(migrateAndRead().allowedPartOf(stored).slots,
                ElementsAre(7, 1601, 0, 2, 1, 0, 0, 101, 101, 9901, 0, 0, 0, 8, 0));
}

} // namespace
