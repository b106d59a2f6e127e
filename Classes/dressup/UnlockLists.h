#pragma once

#include "Classes/dressup/Wardrobe.h"

#include <span>

/// Which wardrobe items the player may use: one stored list for each tab.
class UnlockLists final {
public:
    /// Brings the stored lists of older versions into today's layout, each step once for an installation.
    static void runDueMigrations();
    /// The stored lists, with this run's video unlocks laid over them.
    static UnlockLists read();
    /// Stores a list of numbers, each followed by a comma.
    static void setUnLockBuffer(const char* key, std::span<const int> values);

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
    using List = std::vector<int>;

    static List UnlockLists::*listOf(WardrobeTab tab);

    List m_fxViewList; ///< hairstyles
    List m_lianList;   ///< faces
    List m_yfList;     ///< yifu: garments
    List m_xzList;     ///< xiezi: shoes, and socks before them
    List m_mzList;     ///< maozi: hats, and the other extras
};
