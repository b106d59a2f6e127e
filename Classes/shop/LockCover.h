#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/shop/Currency.h"

#include <optional>

// An entry of a picker is locked exactly while it carries a cover, which shows a price or a level.

/// mengc: the "veil" over a locked entry.
inline constexpr const char* kLockCoverName = "mengc";

/// Each centres a cover on the entry, above its pictures, and returns it.
Sprite* addPriceLock(Node& entry, Price price);
Sprite* addLevelLock(Node& entry, int level);

/// Null for an entry that is free to use.
Node* lockCoverOf(const Node& entry);
void removeLockCover(Node& entry);

/// What the entry's cover asks for; nothing when it has no cover of that kind.
std::optional<Price> priceOn(const Node& entry);
std::optional<int> levelNeededFor(const Node& entry);

/// Puts the price badge on a cover.
void addIcon(bool isDiamond, Node& cover, int price);
/// Moves a badge's icon and label so that a short price stays in the middle.
void setIconPos(int price, Node& icon, Node& label);
