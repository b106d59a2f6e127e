/*
 * Dresses the customer up as the target with nothing but the player's tools, and expects a perfect
 * score on several screen sizes. copyTarget() goes through the hair pieces first, then the updo,
 * then the accessory, and reads the target to decide which tool to take. The customer and the
 * target list their pieces in the same order, which is what pairs them.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

using enum ToolKind;

class PerfectPlay : public SalonTest, public testing::WithParamInterface<Size> {
protected:
    void copyDye(const CHair* hair, const CHair& wanted) {
        if (hair->getHairColor() == wanted.getHairColor())
            return;
        const std::vector<Rgb>& table = progress().getAllHairColors();
        // The search starts after index 0, and the position found is the entry to choose: a match
        // at table[3] chooses entry 3. The wanted colour has to be in the table.
        const auto dye = std::find(table.begin() + 1, table.end(), wanted.getHairColor());
        choose(ColorBrush, static_cast<int>(dye - table.begin()));
        use(ColorBrush, hair);
    }

    void copyPiece(const CHair* piece, const CHair& wanted) {
        // The difference is taken once, before the first stroke: from length 2 to 4 gives two
        // strokes of Growth, from 4 to 2 two of Scissors.
        const int lengths = wanted.getHairLength() - piece->getHairLength();
        for (int stroke = 0; stroke < std::abs(lengths); ++stroke)
            use(lengths > 0 ? Growth : Scissors, piece);
        if (wanted.getIsShao())
            use(Thinning, piece);
        const int type = wanted.getHairType();
        if (type != piece->getHairType())
            use(type == kHairTypeStraight ? Straightener : type == kHairTypeWavy ? WaveIron : CurlIron, piece);
        copyDye(piece, wanted);
    }

    void copyTarget() {
        const CRole& target = *salon().target();
        for (std::size_t index = 0; index < kHairPieceCount; ++index)
            copyPiece(customer().pieces()[index], *target.pieces()[index]);
        if (target.getzaoXing() != 0) {
            choose(UpdoBox, target.getzaoXing());
            const auto overlays = customer().overlays();
            // The updo's dye goes on the first overlay that has a real picture, so the updo must
            // have been put on before.
            copyDye(*std::ranges::find_if(overlays, [](const CHair* each) { return each->name() != kEmptyUpdoImage; }),
                    *target.getZaoXing1());
        }
        // An accessory that is still locked would not be put on when chosen.
        progress().setUnlockedShiPin(target.getShiPinIndex());
        choose(AccessoryBox, target.getShiPinIndex());
    }
};

TEST_P(PerfectPlay, EveryTargetCanBeCopiedByTouchesAlone) {
    setScreenSize(GetParam());
    store().setString("zx", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,");
    for (int visit = 0; visit < 4; ++visit) {
        startLevelPlay();
        copyTarget();
        EXPECT_EQ(customer().compareWithRole(salon().target()), 1) << salon().baocunJl();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PerfectPlay, testing::Values(Size(720, 1280), Size(720, 1560), Size(960, 1280)));

} // namespace
