/*
 * Checks braids, which take the place of loose hair pieces on a CRole, together with the fills,
 * clips and updo that depend on them. braid makes or finds the braid for a piece, and
 * updatePixelDataBzShow(false) undoes it and shows the piece again. The tests follow which node is
 * visible after each step, since several braids can share the same fills. The last one carries a
 * braid over to the smaller model by way of a saved record.
 */
#include "tests/customer/CustomerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Braids : public CustomerTest {
protected:
    // The positions whose fill is showing, in the order of the role's pieces. A piece may have no
    // fill, hence the null check.
    std::vector<CHair::EHairPos> shownFills() const {
        std::vector<CHair::EHairPos> shown;
        for (const CHair* piece : m_role->pieces()) {
            const CHair* fill = m_role->fillAt(piece->getHairPos());
            if (fill && fill->visible())
                shown.push_back(piece->getHairPos());
        }
        return shown;
    }
};

TEST_F(Braids, ABraidStandsInForItsPieceAndHandsItsChangesBack) {
    CHair* left = m_role->getHairLeft();
    CHair* plait = braid(left, 3);
    ASSERT_NE(plait, nullptr);
    // The piece is hidden by its opacity and stays in place, while the braid takes over its entry
    // in the hair list.
    EXPECT_EQ(left->opacity(), 0);
    EXPECT_EQ(plait->picture(), "hair3/Z_A1_middle_a_bz2_4.png");
    EXPECT_EQ(plait->position(), Vec2(250, 660));
    EXPECT_EQ(m_role->hairList()[7], plait);
    // Asking again for the same level returns the braid that is there instead of stacking a second
    // one.
    EXPECT_EQ(braid(left, 3), plait);

    plait->setHairLengthBianzi(2);
    plait->recolor(kRed, kBlue);
    plait->updatePixelDataBzShow(false);
    EXPECT_THAT(m_role->braids(), IsEmpty());
    EXPECT_EQ(m_role->hairList().size(), 10);
    EXPECT_EQ(left->opacity(), 255);
    // The length and colours were set on the braid, and the piece must show them once it is back.
    EXPECT_EQ(left->picture(), "hair1/A1_middle_a_2.png");
    EXPECT_EQ(left->getGradientColor(), kBlue);

    EXPECT_EQ(braid(m_role->getHairTopRight(), 3)->picture(), "hair2/Z_A1_top_a_bz2_0.png");
}

TEST_F(Braids, TheLooseBackPieceFillsTheOthersGap) {
    m_role->getHairBackRight()->recolor(kRed);
    CHair* back = braid(m_role->getHairBack());
    EXPECT_THAT(shownFills(), ElementsAre(CHair::HairPosBackRight));
    // The fill has the colour of the back right piece, which is still loose, and not that of the
    // braided one.
    EXPECT_EQ(m_role->getHairBianZi5()->getHairColor(), kRed);

    CHair* backRight = braid(m_role->getHairBackRight());
    // With both back pieces braided no loose hair is left to fill a gap with. Undoing one brings
    // back the fill at its own position.
    EXPECT_THAT(shownFills(), IsEmpty());
    back->updatePixelDataBzShow(false);
    EXPECT_THAT(shownFills(), ElementsAre(CHair::HairPosBack));
    backRight->updatePixelDataBzShow(false);
    EXPECT_THAT(shownFills(), IsEmpty());
}

TEST_F(Braids, ASidesFillsStayUntilItsLastBraidGoes) {
    CHair* side = braid(m_role->getHairLeft());
    CHair* top = braid(m_role->getHairTopLeft());
    side->updatePixelDataBzShow(false);
    // The top braid still needs both fills of the left side, so undoing the other one must not
    // take either away.
    EXPECT_THAT(shownFills(), ElementsAre(CHair::HairPosLeft, CHair::HairPosTopLeft));
    top->updatePixelDataBzShow(false);
    EXPECT_THAT(shownFills(), IsEmpty());
}

TEST_F(Braids, AnUpdoHidesABraidWithItsClipAndFills) {
    const CHair* plait = braid(m_role->getHairLeft());
    braid(m_role->getHairRight());
    const ClipSlots clips{3, 4};
    m_role->setFaQia(&clips, nullptr, 1);
    EXPECT_EQ(m_role->clipAt(0)->position(), Vec2(205, 730));
    EXPECT_TRUE(m_role->clipAt(0)->mirroredX());

    m_role->showZaoxingNum(12, "");
    EXPECT_EQ(plait->opacity(), 0);
    EXPECT_EQ(m_role->clipAt(0)->opacity(), 0);
    EXPECT_EQ(m_role->clipAt(1)->opacity(), 255);
    // The updo covers the left braid, so its clip and the left fills go with it; the right side
    // keeps its own.
    EXPECT_THAT(shownFills(), ElementsAre(CHair::HairPosRight, CHair::HairPosTopRight));

    m_role->hideUpdo();
    EXPECT_EQ(plait->opacity(), 255);
    EXPECT_EQ(m_role->clipAt(0)->opacity(), 255);
    // Bringing the braid back must not uncover the loose piece that it stands in for.
    EXPECT_EQ(m_role->getHairLeft()->opacity(), 0);
}

TEST_F(Braids, OnTheModelEveryLevelHangsFromHerHeadBehindHerFace) {
    for (int level = kMinBraidLevel; level <= kMaxBraidLevel; ++level) {
        // New roles for every level, so nothing of the previous braid can remain.
        CRole* customer = washedCustomer();
        const float belowParting =
            customer->getHairBack()->position().y - braid(customer->getHairBack(), level)->position().y;

        CRole* model = newCustomer();
        model->setMote();
        model->tihuanFxNew(model, customer->toRecord(0, {}).toText());
        model->setBianziPosForBu(false);
        const CHair* plait = model->braidAt(CHair::HairPosBack);
        // The model is drawn at 0.4 of the size, so a braid 100 below the back piece on the
        // customer hangs about 40 below it here, give or take 7.
        EXPECT_NEAR(model->getHairBack()->position().y - plait->position().y, 0.4f * belowParting, 7) << level;
        EXPECT_FLOAT_EQ(plait->scale(), 0.4f);

        // The place among the children stands for the drawing order: a later child covers an
        // earlier one. The braid must lie over the body, under the face, and the left hair over
        // both.
        const auto depth = [model](const Node* part) {
            return std::ranges::find(model->children(), part, &Ref<Node>::get) - model->children().begin();
        };
        EXPECT_LT(depth(model->getRoleBody()), depth(plait));
        EXPECT_LT(depth(plait), depth(model->getRoleLian()));
        EXPECT_LT(depth(model->getRoleLian()), depth(model->getHairLeft()));
    }
}

} // namespace
