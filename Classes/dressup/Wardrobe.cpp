/*
 * Builds the catalogue of wardrobe items from short tables of outfit sets, and works out which
 * newcomer pieces the player has been given. itemsOf() makes a tab's items afresh on each call,
 * and findPiece() searches the same list. An item's position follows from the order of the tables,
 * so inserting or moving an entry needs a matching migration of the stored unlock lists.
 * NewcomerSet takes its state once in taozsXin(), and gives() and hides() answer from that.
 */
#include "Classes/dressup/Wardrobe.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/CGlobalData.h"

#include <span>

namespace {

constexpr int kHairstyleCount = 12;
constexpr int kVariantCount = 3;

// The outfit sets that have a piece of each kind. Their order fixes the positions in the stored unlock lists.
constexpr std::array kGarmentSets{1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 20, 21, 22};
constexpr std::array kSockSets{1, 3, 5, 6, 16, 17, 18, 19, 21};
constexpr std::array kBagSets{1, 5, 6, 13, 16, 17, 20, 22};
constexpr std::array kWingSets{2, 10, 12, 13, 15, 16};
constexpr std::array kHatSets{1, 2, 3, 5, 6, 9, 10, 11, 14, 15, 16};
constexpr std::array kHandItemSets{3, 8, 10};
constexpr std::array kOtherHandItemSets{16};

struct Rail {
    PieceKind kind;
    WardrobeTab tab;
    std::span<const int> sets;
    // Both price functions take the index within the rail, not the position in the tab.
    int (*coins)(int);
    int (*diamonds)(int);
    const char* markName;
};

using enum PieceKind;
using enum WardrobeTab;

// The order counts twice: findPiece() picks a rail by the value of its kind, and itemsOf() numbers
// a tab's items by walking the rails. Shoes share the garments' sets, so a set added there
// lengthens two stored lists.
constexpr std::array<Rail, kPieceKinds.size()> kRails{{
    {Garment, Garments, kGarmentSets, CGlobalData::getyifuJb, CGlobalData::getyifuZs, "xuanzhongyf"},
    {Socks, Footwear, kSockSets, CGlobalData::getwaziJb, CGlobalData::getwaziZs, "xuanzhongwz"},
    {Shoes, Footwear, kGarmentSets, CGlobalData::getxieziJb, CGlobalData::getxieziZs, "xuanzhongxz"},
    {Bag, Extras, kBagSets, CGlobalData::getbaobaoJb, CGlobalData::getbaobaoZs, "xuanzhongbb"},
    {Wings, Extras, kWingSets, CGlobalData::getchibangJb, CGlobalData::getchibangZs, "xuanzhongcb"},
    {Hat, Extras, kHatSets, CGlobalData::getmaoziJb, CGlobalData::getmaoziZs, "xuanzhongmz"},
    {HandItem, Extras, kHandItemSets, CGlobalData::getshouJb, CGlobalData::getshouZs, "xuanzhongzs"},
    {OtherHandItem, Extras, kOtherHandItemSets, CGlobalData::getshouYJb, CGlobalData::getshouYZs, "xuanzhongys"},
}};

struct Gift {
    PieceKind kind;
    int day;
};

/// In the order of the stored counts.
constexpr std::array<Gift, 7> kGifts{
    {{Garment, 7}, {Socks, 4}, {Shoes, 3}, {Bag, 1}, {Wings, 6}, {Hat, 2}, {OtherHandItem, 5}}};

/// How many variants of each kind of the newcomer set are hidden.
constexpr const char* kHiddenCountsKey = "xsTao";
// Two of the three variants: the first is no longer hidden, the others still are.
constexpr int kHiddenOnceGiven = kVariantCount - 1;

// The index starts at 0 for each rail while the position runs on through the tab. Eight sets of
// bags fill positions 0 to 23 of the extras, so the first wings get position 24 but price index 0.
void appendRail(std::vector<WardrobeItem>& items, const Rail& rail) {
    int index = 0;
    for (const int set : rail.sets) {
        for (int variant = 1; variant <= kVariantCount; ++variant, ++index) {
            const int code = pieceCode(set, variant);
            items.push_back({rail.tab, static_cast<int>(items.size()), rail.kind, code,
                             priceOf(rail.coins(index), rail.diamonds(index)), pieceIcon(rail.kind, code),
                             rail.markName});
        }
    }
}

// Hairstyles count from 0, so the position also serves as code, picture number and price index.
WardrobeItem hairstyleAt(int position) {
    const Price price = priceOf(CGlobalData::getfxJb(position), CGlobalData::getfxZs(position));
    return {Hairstyles, position, std::nullopt, position, price, format("view/mr_%d.png", position), "xuanzhongfx"};
}

WardrobeItem faceAt(int position) {
    // Code and picture count from 1, the price from 0: position 0 is face 1 with view/lian_1.png
    // and price index 0.
    const int face = position + 1;
    const Price price = priceOf(CGlobalData::getlianJb(position), CGlobalData::getlianZs(position));
    return {Faces, position, std::nullopt, face, price, format("view/lian_%d.png", face), "xuanzhonglian"};
}

std::vector<WardrobeItem> listOf(int count, WardrobeItem (*itemAt)(int)) {
    std::vector<WardrobeItem> items;
    items.reserve(count);
    for (int position = 0; position < count; ++position)
        items.push_back(itemAt(position));
    return items;
}

} // namespace

std::vector<WardrobeItem> itemsOf(WardrobeTab tab) {
    if (tab == Hairstyles)
        return listOf(kHairstyleCount, hairstyleAt);
    if (tab == Faces)
        return listOf(kFaceCount, faceAt);
    std::vector<WardrobeItem> items;
    for (const Rail& rail : kRails)
        if (rail.tab == tab)
            appendRail(items, rail);
    return items;
}

std::optional<WardrobeItem> findPiece(PieceKind kind, int code) {
    for (const WardrobeItem& item : itemsOf(kRails[static_cast<std::size_t>(kind)].tab))
        if (item.kind == kind && item.code == code)
            return item;
    return std::nullopt;
}

NewcomerSet NewcomerSet::taozsXin() {
    const std::vector<int> hidden = parseIntegersPadded(store().getString(kHiddenCountsKey), ',', kGifts.size());
    const int nextDay = CGlobalData::getInstance().getXinTaoNum();
    NewcomerSet set;
    for (std::size_t i = 0; i < kGifts.size(); ++i) {
        // On a next day of 4 the gifts of days 1 to 3 count as given, and the socks of day 4 only
        // if their stored count says so.
        const bool given = nextDay > kGifts[i].day || hidden[i] == kHiddenOnceGiven;
        // The stored counts follow the order of kGifts, these the order of the kinds. A kind
        // without a gift keeps 0 and so is never given.
        set.m_newcomerCounts[static_cast<std::size_t>(kGifts[i].kind)] = given ? kHiddenOnceGiven : kVariantCount;
    }
    return set;
}

bool NewcomerSet::gives(const WardrobeItem& item) const {
    // The kind is tested first, because a hairstyle or a face has none to read below.
    return item.kind && item.code == kGiftCode &&
           m_newcomerCounts[static_cast<std::size_t>(*item.kind)] == kHiddenOnceGiven;
}

bool NewcomerSet::hides(const WardrobeItem& item) const {
    // Once the gift is given its first variant appears, while the second and third stay hidden.
    return setOf(item.code) == kSet && !gives(item);
}
