#pragma once

#include "Classes/dressup/Wardrobe.h"

/// Which wardrobe items the player may use: one stored list for each tab.
class UnlockLists final {
public:
    /// initIfo: reads the lists, first bringing those of older versions into today's layout.
    static UnlockLists initIfo();

    /// The store's key of a tab's list.
    static const char* keyOf(WardrobeTab tab);

    /// False for a position outside the list.
    bool isUnlocked(WardrobeTab tab, int position) const;
    bool isUnlocked(const WardrobeItem& item) const { return isUnlocked(item.tab, item.position); }

    void unlockForGood(const WardrobeItem& item);
    /// Lasts until the game is closed.
    void unlockByVideo(const WardrobeItem& item);

    /// The outfit without whatever is locked or cannot be: a face and starter pieces take the place of those.
    WornOutfit allowedPartOf(WornOutfit outfit) const;

private:
    std::array<std::vector<int>, kWardrobeTabs.size()> m_lists;
};
