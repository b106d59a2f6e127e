#pragma once

#include "Classes/guiTwo/CSceneEx.h"

/// The loading splash. It counts the launch, starts the music and leads on to the home menu.
class CHomeView final : public CSceneEx {
public:
    CHomeView();
    ~CHomeView() override;

    /// So that the splash need not wait for them.
    static void decodePicturesAhead();

    void onkeyBack() override { end(); }

private:
    void onLeaveStage() override { timers().cancelAll(); }
    void addPictures();
    void updateBar1();
    static void loadResEnd_callBack();

    ProgressTimer* m_bar = nullptr;
};
