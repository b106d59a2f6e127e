#pragma once

#include "Classes/guiTwo/CSceneEx.h"

/// An empty scene for trying things out. No screen opens it.
class CTestScene final : public CSceneEx {
public:
    CTestScene();

    /// Starts over at the splash.
    void onkeyBack() override;

private:
    /// The place for something that should happen a few seconds in.
    void removeSf() {}
};
