#pragma once

#include "Classes/mycode/Prelude.h"

enum class Boost { Coins, Experience };

/// Each prop that is spent on a play adds this share of its reward.
inline constexpr int kBoostPercentPerStep = 20;

/// Such as "+40%".
std::string boostText(int steps);

/// The parent's badge of that boost, which is added the first time. Without any steps it is hidden.
Sprite* showBoostBadge(Node& parent, Boost boost, int steps);
