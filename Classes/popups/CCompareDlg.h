#pragma once

#include "Classes/customer/HairstyleRecord.h"
#include "Classes/guiTwo/vktUIDialog.h"

class CRole;

/// What a free play's customer asked for, and what she got.
struct StarResult {
    int firstTask = 0; ///< the number of the tool request's picture
    int dyeColour = 0; ///< into the hair colour table; 0 when no dye was asked for
    int thirdTask = 0; ///< the number of the accessory request's picture
    int coins = 0;     ///< already credited
    bool firstMet = false;
    bool dyeMet = false;
    bool thirdMet = false;
};

/// The result of a play: scores the customer against the target, pays, and leads home or to the next customer.
class CCompareDlg final : public SparkleDialog {
public:
    CCompareDlg();

    /// Scores and credits the play. Call it once, before `show`. Each boost step adds a fifth as a bonus.
    void setRoleInfo(const CRole* player, const CRole* target, int coinSteps, int expSteps, int passOn,
                     const ClipSlots* clipNumbers, const ClipSlots* clipLevels);
    /// The star rating of a free (Zy) play, in place of `setRoleInfo`.
    void setRoleInfoZy(const CRole* player, const StarResult& result, const ClipSlots* clipNumbers,
                       const ClipSlots* clipLevels);

    int getAddgold() const { return m_coinsGained; }
    int getAddExp() const { return m_expGained; }
    /// Pays a bonus on top of the play's reward.
    void setAddExpAndCoin(int bonusCoins, int bonusExp);

private:
    int m_coinsGained = 0;
    int m_expGained = 0;
};
