#pragma once

#include "Classes/customer/CRole.h"
#include "Classes/popups/CCompareDlg.h"
#include "Classes/popups/CNeedToolUnlockLevelDialog.h"
#include "Classes/popups/CUnlockTools.h"

// The salon's dialogs, opened on the running scene without a play behind them.

/// A washed customer, not on stage, whose hair has this length and who wears this accessory.
CRole* makeStyledCustomer(int hairLength, int accessory);

/// The result of a play that matched its target exactly, or only in part.
CCompareDlg* showResult(bool perfect, int coinSteps = 0, int expSteps = 0);
CCompareDlg* showStarResult(const StarResult& result);
CNeedToolUnlockLevelDialog* showNeededLevel(NeedLevelIconType kind, int index, int level);
CUnlockTools* showUnlock(UnlockType type, int index);
