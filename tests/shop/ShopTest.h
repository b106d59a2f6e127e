#pragma once

#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/TopBar.h"
#include "tests/support/GameTest.h"

/// A bare scene with the two counters.
class ShopTest : public GameTest {
protected:
    using Balances = std::pair<int, int>;

    void openShop(int coins, int diamonds) {
        store().setInt(kGoldKey, coins);
        store().setInt(kDiamondKey, diamonds);
        open("empty");
        topBar = scene()->add(make<TopBar>(), kTopBarZ);
        topBar->addCounters({}, {});
    }

    static CGlobalData& data() { return CGlobalData::getInstance(); }
    static Balances balances() { return {data().getCurGold(), data().getZuanshi()}; }

    TopBar* topBar = nullptr;
};
