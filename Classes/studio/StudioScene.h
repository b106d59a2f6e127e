#pragma once

#include "Classes/guiTwo/CSceneEx.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/shop/Currency.h"

class TopBar;

/// What the dress-up and the colour-mixing scene share: the top bar, the tap sparkle and the ways out.
class StudioScene : public CSceneEx {
public:
    /// Leaves for the home menu. Only the home button leads here; the device's back key does nothing.
    void onkeyBack() override;

    void onAddGold() { openShop(Currency::Coins); }
    void onAddDiamond() { openShop(Currency::Diamonds); }
    /// Whatever the top bar opened has gone.
    void onHide() { m_dialogOpen = false; }

protected:
    /// `loadingZ` must be above everything that can be open when the scene leaves for the salon.
    explicit StudioScene(int loadingZ);

    /// Builds the top bar and returns the button beside the home button, whose click is guarded like the others.
    MySpritel* addShowGoldexp(const std::string& secondPicture, Callback onSecond);
    TopBar& topBar() const { return *m_goldExpNode; }
    virtual void onHomeButton() { onkeyBack(); }

    /// Lets one thing happen at a time: true, and false from then on until `onHide`.
    [[nodiscard]] bool claimGuard();
    /// Runs `openNext` unless the scene is being left already.
    void leave(void (*openNext)());
    /// Leaves for the salon, in the play mode that the caller has set, once its pictures are loaded.
    void loadGameRes();

    bool top_touchBegin(const Touch& touch) override;
    void onLeaveStage() override;

private:
    MySpritel* addBarButton(const std::string& picture, float x, Callback click);
    void openShop(Currency currency);
    void loadResEnd_callBack();

    int m_loadingZ;
    TopBar* m_goldExpNode = nullptr;
    bool m_dialogOpen = false;
    bool m_leaving = false;
};
