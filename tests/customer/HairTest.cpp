/*
 * Tests single hair pieces, their selection by a tool, and the animated face. Pixel tests use a
 * small half-opaque picture whose hits and colours can be worked out by hand, while selection
 * tests drag tools over the fixture's customer. The face tests read the children of the face node
 * by index: mouth, eyes, eyelids, brows. Time moves through step and wait, so animation checks
 * depend on how many frames went by before them.
 */
#include "tests/customer/CustomerTest.h"

namespace {

class Hair : public CustomerTest {
protected:
    /// A piece of 4 by 4 pixels with its lower left corner at the origin. Only its left half is opaque.
    CHair* halfOpaquePiece() {
        Image image(4, 4);
        for (int row = 0; row < 4; ++row)
            image.at(0, row) = image.at(1, row) = {128, 128, 128, 255};
        // The piece takes its picture from a file, so the image is saved in a directory that lives
        // as long as the fixture.
        const std::string file = m_pictures.path() / "half.png";
        EXPECT_TRUE(image.savePng(file));
        CHair* piece = scene()->add(CHair::createZx(file, true));
        piece->setAnchor({0, 0});
        return piece;
    }

    /// A point where a dyeing tool finds `piece`.
    Vec2 pointOn(const CHair* piece) {
        // Tries a whole new drag at each point of a 10 pixel grid and stops at the first hit. The
        // piece is therefore still selected when this returns, which some callers rely on or have
        // to allow for.
        for (float y = 200; y < 1000; y += 10) {
            for (float x = 0; x < 720; x += 10)
                if (selectAt({x, y}, CTool::kColorBrushTag) == piece)
                    return {x, y};
        }
        throw std::runtime_error(piece->name() + " cannot be reached");
    }

private:
    ::TemporaryDirectory m_pictures;
};

TEST_F(Hair, TheCutPicksThePictureAndHowItHangs) {
    CHair* top = m_role->getHairTopRight();
    EXPECT_EQ(top->picture(), "hair1/A1_top_b_0.png");
    EXPECT_EQ(top->anchor(), Vec2(0.5f, 1));
    EXPECT_FALSE(top->mirroredX());

    top->setHairType(kHairTypeStraight, false, false);
    top->setIsShao(true, false, false);
    top->setHairLength(3, true, true);
    EXPECT_EQ(top->picture(), "hair1/A4_top_a_2.png");
    // The anchor moves from the middle of the top edge to its left corner, so a new cut can also
    // change how the picture is placed.
    EXPECT_EQ(top->anchor(), Vec2(0, 1));
    EXPECT_TRUE(top->mirroredX());

    CGlobalData::getInstance().setYinDao(kTutorialRunning);
    m_role->getHairLeft()->updatePixelData(true);
    EXPECT_EQ(m_role->getHairLeft()->picture(), "hair1/A1_middle_a_1.png");
}

TEST_F(Hair, EachDyeStartsFromTheUndyedPixels) {
    CHair* piece = halfOpaquePiece();
    const auto shown = [piece] { return engine::snapshot(*piece).at(0, 1).rgb(); };
    piece->recolor(kRed);
    // All channels are at most 128, so they show exactly on grey 128. A dye laid over the earlier
    // red would give other values.
    piece->recolor({10, 62, 100});
    EXPECT_EQ(shown(), (Rgb{10, 62, 100}));
    // Coming back to the foreground must keep the dyed pixels and not fall back to the picture in
    // the file.
    piece->onEnterForeground();
    EXPECT_EQ(shown(), (Rgb{10, 62, 100}));
    piece->recolor(kWhite, kRed);
    EXPECT_EQ(shown(), (Rgb{128, 128, 128}));
}

TEST_F(Hair, WithoutPixelsItIsNeitherDyedNorHit) {
    CHair* piece = halfOpaquePiece();
    piece->clearImageData();
    piece->recolor(kRed);
    // After clearImageData the colour is still noted, although there are no pixels to dye. After a
    // picture that is not found, further down, recolor leaves the old colour in place.
    EXPECT_EQ(piece->getHairColor(), kRed);
    EXPECT_FALSE(piece->isPointInColor({1, 1}, {}));

    allowMissing("nothing.png");
    piece->setShowImage("nothing.png", true);
    piece->recolor(kBlue);
    EXPECT_EQ(piece->getHairColor(), kRed);
    EXPECT_FALSE(piece->isPointInColor({1, 1}, {}));
}

TEST_F(Hair, OnlyItsOwnPixelsAreAHit) {
    CHair* piece = halfOpaquePiece();
    EXPECT_TRUE(piece->isPointInColor({0, 0}, {}));
    // The second argument is added to the point, so this tests (1, 3.9), inside the opaque half.
    EXPECT_TRUE(piece->isPointInColor({3, 3.9f}, {-2, 0}));
    // The misses are the transparent half, the two far edges, which are already outside at 4, and
    // points just below zero, which would hit pixel 0 if they were cut to whole numbers.
    for (const Vec2& miss : {Vec2(2, 1), Vec2(1, 4), Vec2(4, 2), Vec2(-0.5f, 1), Vec2(1, -0.5f)})
        EXPECT_FALSE(piece->isPointInColor(miss, {})) << miss.x << ", " << miss.y;
    piece->setMirroredX(true);
    EXPECT_TRUE(piece->isPointInColor({3, 1}, {}));
    EXPECT_FALSE(piece->isPointInColor({0, 2}, {}));

    director().setDesignSize({720, 1560});
    // With this design size the point is shifted by (94.5, 70) before the test, so it lands on (3,
    // 1), which is opaque in the mirrored piece.
    EXPECT_TRUE(piece->isPointInColor({3 - 94.5f, 1 - 70}, {}));
}

TEST_F(Hair, ASelectedPiecePulsesUntilTheToolIsLifted) {
    CHair* left = m_role->getHairLeft();
    const Vec2 point = pointOn(left);
    // pointOn has left the piece pulsing. These frames put that pulse out of step, so the count of
    // 25 below holds only if the new selection starts the pulse afresh.
    step(30);
    selectAt(point);
    step(25);
    EXPECT_EQ(left->tint().r, 90);
    step();
    EXPECT_EQ(left->tint(), kWhite);

    step(5);
    // Lifting the tool ends the pulse and restores the tint, but the piece stays the current
    // selection.
    m_role->onTouchEnd({}, nullptr);
    step(5);
    EXPECT_EQ(left->tint(), kWhite);
    EXPECT_EQ(m_role->getCurSelHair(), left);
}

TEST_F(Hair, NothingIsSelectedNearTheStartOfADrag) {
    const Vec2 onHair = pointOn(m_role->getHairLeft()) - kHotPointShift;
    // The limit lies between 29.9 and 30.5 pixels of travel. The short drag comes first, while the
    // piece is still selected from pointOn, so it also shows that a new touch drops the old
    // selection.
    for (const auto& [distance, selects] : {std::pair{29.9f, false}, {30.5f, true}}) {
        auto* tool = make<CTool>();
        tool->setPosition(onHair - Vec2(distance, 0));
        m_role->onTouchBegin({}, tool);
        tool->setPosition(onHair);
        m_role->onTouchMove({}, tool);
        EXPECT_EQ(m_role->getCurSelHair() != nullptr, selects);
        EXPECT_EQ(m_role->getHairLeft()->isSelected(), selects);
    }
}

TEST_F(Hair, OnlyDyeingToolsTakeHoldOfAnUpdoAndThenOfAllOfIt) {
    m_role->showZaoxingNum(5, "a60d0b");
    // The search uses the colour brush, and its one hit must select all overlays of the updo. The
    // scissors at the same point must not find it.
    const Vec2 point = pointOn(m_role->getZaoXing2());
    for (const CHair* overlay : m_role->overlays()) {
        EXPECT_TRUE(overlay->isSelected());
        EXPECT_EQ(overlay->getHairColor(), kRed);
    }
    EXPECT_NE(selectAt(point), m_role->getZaoXing2());
}

TEST_F(Hair, SheKeepsBlinkingAndHerBrowsStayInPlace) {
    const Node* face = m_role->getRoleLian();
    const Node* eyelids = face->children()[2];
    const Node* brows = face->children()[3];
    m_role->setCurState(CRole::EMouthState::Calm);
    for (int interruption = 0; interruption < 5; ++interruption) {
        m_role->doZhaYan();
        step(6);
        m_role->doChuiFeng();
        step(4);
    }
    m_role->doZhaYan();
    // Five blinks were cut short by the dryer. If each left the brows a little off, the error
    // would add up here.
    EXPECT_EQ(brows->position(), face->size().center());

    wait(10);
    waitUntil([&] { return eyelids->picture() == m_role->getZuiImage(6); }, "a later blink");
    m_role->stopRoleAni();
    wait(5);
    // Picture 4 is the open-eyed state of the Calm mood, so stopping must not freeze the eyelids
    // halfway through a blink.
    EXPECT_EQ(eyelids->picture(), m_role->getZuiImage(4));
}

TEST_F(Hair, HerMoodShowsInMouthBrowsAndEyelidsAndOutlastsTheDryer) {
    using enum CRole::EMouthState;
    const struct {
        CRole::EMouthState state;
        int mouth;
        int eyelids;
        int brows;
    } cases[] = {{Unwashed, 14, 8, 11}, {Styling, 12, 4, 10}, {Calm, 13, 4, 10}};
    const auto& parts = m_role->getRoleLian()->children();
    for (const auto& each : cases) {
        m_role->setCurState(each.state);
        m_role->doChuiFeng();
        // The dryer shows mouth 13 in each mood, and the next blink has to bring back the mood's
        // own mouth.
        EXPECT_EQ(parts[0]->picture(), m_role->getZuiImage(13));
        m_role->doZhaYan();
        wait(0.5f);
        EXPECT_EQ(parts[0]->picture(), m_role->getZuiImage(each.mouth));
        EXPECT_EQ(parts[2]->picture(), m_role->getZuiImage(each.eyelids));
        EXPECT_EQ(parts[3]->picture(), m_role->getZuiImage(each.brows));
    }
}

TEST_F(Hair, HerEyesFollowAPoint) {
    const Node* face = m_role->getRoleLian();
    m_role->doEyesfollowTools(face->position() + Vec2(-30, 40));
    const Vec2 moved = face->children()[1]->position() - face->size().center();
    // The point is (-30, 40) from the face, 50 pixels away. The eyes move 4.5 pixels in that
    // direction: (-0.6, 0.8) * 4.5 = (-2.7, 3.6).
    EXPECT_NEAR(moved.x, -2.7f, 0.01f);
    EXPECT_NEAR(moved.y, 3.6f, 0.01f);
}

} // namespace
