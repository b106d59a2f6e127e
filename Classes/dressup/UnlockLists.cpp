/*
 * Keeps a list of states for each tab, in which an item's position is its place in itemsOf().
 * runDueMigrations() has to come before read(), which takes the stored positions to be today's.
 * read() starts from the free items, adds what is stored and lays the video unlocks of this run on
 * top. A lasting unlock is written to the store, while a video unlock is handed to the progress
 * model.
 */
#include "Classes/dressup/UnlockLists.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/UnlockList.h"

#include <algorithm>

namespace {

constexpr int kLocked = 0;
constexpr int kOwned = 1;

struct ListFormat {
    const char* key;
    std::size_t length;
    /// What a new player owns: `freeCount` positions from `firstFree` on.
    int firstFree;
    int freeCount;
    std::span<const int> (CGlobalData::*videoUnlocks)() const;
    void (CGlobalData::*keepVideoUnlocks)(std::span<const int>);
};

// The rows follow the order of WardrobeTab, because formatOf() picks them by index. Footwear's
// free item is at 27 because nine sets of socks, three variants each, fill positions 0 to 26,
// which makes it the first pair of shoes.
constexpr std::array<ListFormat, kWardrobeTabs.size()> kFormats{{
    {"fxView", kHairstyleListLength, 0, 4, &CGlobalData::getHairUnlockBuffer, &CGlobalData::setHairUnlockBuffer},
    {"lian", kFaceCount, 0, 1, &CGlobalData::getFaceUnlockBuffer, &CGlobalData::setFaceUnlockBuffer},
    {"yf", kGarmentListLength, 0, 1, &CGlobalData::getClothingUnlockBuffer, &CGlobalData::setClothingUnlockBuffer},
    {"xz", kFootwearListLength, 27, 1, &CGlobalData::getShoesUnlockBuffer, &CGlobalData::setShoesUnlockBuffer},
    {"mz", kExtrasListLength, 0, 0, &CGlobalData::getTattooUnlockBuffer, &CGlobalData::setTattooUnlockBuffer},
}};

const ListFormat& formatOf(WardrobeTab tab) {
    return kFormats[indexOf(tab)];
}

/// The positions `first` to `last` of a new layout held the items `shift` places earlier in the old one.
struct Move {
    int first;
    int last;
    // For garments {27, 44, 3} fills position 27 from the old 24, since three new items took 24 to
    // 26. The shift must not exceed `first`, or the old list would be read before its start.
    int shift;
};

/// Positions that no move covers are new items, and locked.
void migrate(WardrobeTab tab, std::initializer_list<Move> moves) {
    const ListFormat& list = formatOf(tab);
    const std::string text = store().getString(list.key);
    if (text.empty())
        return;
    // Padding to today's length keeps the old positions in range when the stored list is shorter.
    const std::vector<int> old = parseIntegersPadded(text, ',', list.length);
    // A separate list, so that no move reads a value that an earlier one has already replaced.
    std::vector<int> values(list.length, kLocked);
    for (const Move& move : moves)
        for (int position = move.first; position <= move.last; ++position)
            values[position] = old[position - move.shift];
    UnlockLists::setUnLockBuffer(list.key, values);
}

/// genxinShu: the update that brought the newcomer set.
void genxinShu() {
    migrate(WardrobeTab::Garments, {{0, 23, 0}, {27, 44, 3}});
    migrate(WardrobeTab::Footwear, {{0, 11, 0}, {15, 38, 3}, {42, 71, 6}});
    migrate(WardrobeTab::Extras, {{0, 11, 0}, {15, 29, 3}, {33, 62, 6}, {66, 74, 9}, {75, 86, 12}});
}

/// SetNewGengXin: the update that brought more socks, shoes and bags.
void SetNewGengXin() {
    migrate(WardrobeTab::Footwear, {{0, 14, 0}, {27, 53, 12}});
    migrate(WardrobeTab::Extras, {{0, 14, 0}, {24, 86, 9}});
}

std::vector<int> readList(const ListFormat& list) {
    std::vector<int> values(list.length, kLocked);
    // The free items are set before readUnlockList() is called, because it receives them both as
    // the list and as text.
    std::fill_n(values.begin() + list.firstFree, list.freeCount, kOwned);
    readUnlockList(list.key, values, terminateIntegers(values, ','));

    // A stored video unlock counts only if it stems from this run of the game.
    std::ranges::replace(values, kUnlockedByVideo, kLocked);
    // This buffer is read by the same positions, so it must be at least as long as the list.
    const std::span<const int> videoUnlocks = (CGlobalData::getInstance().*list.videoUnlocks)();
    for (std::size_t position = 0; position < values.size(); ++position)
        if (videoUnlocks[position] == kUnlockedByVideo)
            values[position] = kUnlockedByVideo;
    return values;
}

} // namespace

void UnlockLists::runDueMigrations() {
    CGlobalData& progress = CGlobalData::getInstance();
    // The older step goes first, because the second starts from the layout it leaves. The first
    // pair of shoes moves from 12 to 15 here, and from 15 to 27 below.
    if (progress.getGengXin() == 1) {
        genxinShu();
        // Cleared once the lists are moved, since a second pass would shift them again.
        progress.setGengXin(0);
    }
    if (progress.getNewGengXin() == 1) {
        SetNewGengXin();
        progress.setNewGengXin(0);
    }
}

UnlockLists UnlockLists::read() {
    UnlockLists lists;
    for (const WardrobeTab tab : kWardrobeTabs)
        lists.*listOf(tab) = readList(formatOf(tab));
    return lists;
}

void UnlockLists::setUnLockBuffer(const char* key, std::span<const int> values) {
    writeUnlockList(key, values);
}

UnlockLists::List UnlockLists::*UnlockLists::listOf(WardrobeTab tab) {
    // In the order of WardrobeTab, like kFormats.
    constexpr std::array kLists{&UnlockLists::m_fxViewList, &UnlockLists::m_lianList, &UnlockLists::m_yfList,
                                &UnlockLists::m_xzList, &UnlockLists::m_mzList};
    return kLists[indexOf(tab)];
}

const char* UnlockLists::keyOf(WardrobeTab tab) {
    return formatOf(tab).key;
}

bool UnlockLists::isUnlocked(WardrobeTab tab, int position) const {
    const List& list = this->*listOf(tab);
    // Anything but kLocked will do, so owned items and video unlocks count alike.
    return position >= 0 && position < std::ssize(list) && list[position] != kLocked;
}

void UnlockLists::unlockForGood(const WardrobeItem& item) {
    List& list = this->*listOf(item.tab);
    list[item.position] = kOwned;
    // The whole list is stored, video unlocks included. readList() turns those back to locked and
    // then restores the ones of this run.
    setUnLockBuffer(keyOf(item.tab), list);
}

void UnlockLists::unlockByVideo(const WardrobeItem& item) {
    List& list = this->*listOf(item.tab);
    list[item.position] = kUnlockedByVideo;
    (CGlobalData::getInstance().*formatOf(item.tab).keepVideoUnlocks)(list);
}

WornOutfit UnlockLists::allowedPartOf(WornOutfit outfit) const {
    // Faces count from 1 and positions from 0, so face 3 is looked up at position 2.
    const bool faceAllowed = outfit.face() >= 1 && isUnlocked(WardrobeTab::Faces, outfit.face() - 1);
    const int face = faceAllowed ? outfit.face() : 1;
    if (outfit.body() == 0)
        outfit.slots[WornOutfit::kFaceSlot] = face;
    else
        outfit.setFace(face);

    for (const PieceKind kind : kPieceKinds) {
        const std::optional<WardrobeItem> item = findPiece(kind, outfit.piece(kind));
        // A code that no item has is left as it is. The calendar's gift stays on although its
        // position is locked.
        if (item && !isUnlocked(*item) && item->code != NewcomerSet::kGiftCode) {
            // A locked hat is simply taken off, but a locked garment or pair of shoes gives way to
            // the starter piece.
            const bool hasStarter = kind == PieceKind::Garment || kind == PieceKind::Shoes;
            outfit.setPiece(kind, hasStarter ? kStarterPiece : kNoPiece);
        }
    }
    return outfit;
}
