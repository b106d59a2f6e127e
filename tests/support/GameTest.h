#pragma once

#include "tests/support/Player.h"

#include <gmock/gmock.h>

/// The real game off screen with a fresh store, played through `Player`. Set keys, then `launch()` or
/// `open("home")`; make nodes only after that. The test fails if the game asked for an asset that is not there.
class GameTest : public testing::Test, public Player {
protected:
    ~GameTest() override {
        EXPECT_THAT(engine::files().missing(), testing::IsSubsetOf(m_allowedMissing)) << "assets are missing";
    }

    /// For a test of what happens without the asset.
    void allowMissing(std::string asset) { m_allowedMissing.push_back(std::move(asset)); }

private:
    std::vector<std::string> m_allowedMissing;
};
