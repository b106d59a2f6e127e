/*
 * Plays the stroke that a styling tool makes over one piece of hair, then applies its effect. A
 * doRun method picks a start point, a movement and an end method, and runStroke runs them as one
 * action sequence on the dragged tool. The end method changes the hair once the movement is over,
 * while m_dragTool is still set, because the iron's end method reads it. After that m_dragTool is
 * cleared and the tool flies home by itself.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/mycode/Tools.h"
#include "Classes/salon/Hairdressing.h"
#include "Classes/salon/Tool.h"

namespace {

constexpr int kClippingCount = 5;

/// About where a piece of this length ends.
float belowParting(const CHair& piece, int lengths) {
    // At a vertical scale of 1, a piece at y 600 with 3 lengths gives 300.
    return piece.position().y - 100 * uiScaleY() * static_cast<float>(lengths);
}

Action downThe(const CHair& piece, float share, float seconds) {
    // The y axis points up, so the share is negated: 0.33 of a piece 300 high moves the tool 99
    // down.
    return act::moveBy(seconds, {0, -share * piece.height()});
}

void showBlades(CTool& scissors, bool snipping) {
    scissors.setOpacity(snipping ? 0 : kOpaqueHair);
    scissors.childWithTag(kBladesTag)->setVisible(snipping);
}

/// One after the other they fall from where the blades pass.
void dropClippings(Node& panel, Vec2 from, const CHair& piece) {
    for (int index = 0; index < kClippingCount; ++index) {
        const auto order = static_cast<float>(index);
        CHair* clipping = panel.add(CHair::createZx("icon/mf_dh_13.png", true));
        clipping->recolor(piece.getHairColor(), piece.getGradientColor());
        // The first clipping lies 90 units to the left of the start and the fifth 186, in step
        // with the blades, which travel 200 units to the left in one second.
        clipping->setPosition(from + uiOffset(-90 - 24 * order, 0));
        clipping->setRotation(static_cast<float>(randomBelow(360)));
        // Transparent until its wait is over: the first shows after 0.1 seconds and the fifth
        // after 0.9.
        clipping->setOpacity(0);
        clipping->run(
            act::sequence({act::wait(0.1f + 0.2f * order), act::fadeIn(0),
                           act::together({act::moveBy(1, uiOffset(0, -300)), act::fadeOut(1), act::rotateBy(1, 100)}),
                           act::removeSelf()}));
    }
}

int hairTypeMadeBy(ToolKind kind) {
    // Whatever is neither of the two named irons counts as a curling iron, so applyTool has to
    // send just the three irons this way.
    if (kind == ToolKind::Straightener)
        return kHairTypeStraight;
    return kind == ToolKind::WaveIron ? kHairTypeWavy : kHairTypeCurly;
}

} // namespace

/// The tool's user object is the piece, for as long as the stroke is still meant for it.
void CGameScene::runStroke(CHair& piece, Vec2 from, const Action& stroke, StrokeEnd end, const Action& atHome) {
    // Kept in a local, because finish clears m_dragTool while the sequence still has to fly this
    // same tool home.
    CTool* working = m_dragTool;
    // The end method has to run before the two pointers are cleared. Without a user object it is
    // skipped, but the tool is still released and goes home.
    const auto finish = [this, working, end] {
        m_role->setCurState(CRole::EMouthState::Calm);
        if (auto* worked = working->userObject<CHair>())
            (this->*end)(*worked);
        working->setUserObject(nullptr);
        m_dragTool = nullptr;
    };
    // The braid leaves the mouth as it is during the stroke, though finish calms it for this tool
    // as well.
    if (kindOf(*working) != ToolKind::Braid)
        m_role->setCurState(CRole::EMouthState::Styling);
    working->setUserObject(&piece);
    working->setPosition(from);
    // While the stroke runs m_dragTool stays set, so TouchBegin picks up nothing else. From finish
    // on another tool can be taken, even before this one is home and atHome has run.
    working->run(act::sequence({stroke, act::call(finish), flyHome(*working), atHome}));
}

void CGameScene::runCombingStroke(CHair& piece, StrokeEnd end) {
    // Comes before getToolPos, which falls back on the tool's own x for positions without a case.
    // runStroke then sets the final start point.
    m_dragTool->setPosition(piece.position());
    Vec2 from = getToolPos(piece, piece.position().y);
    if (kindOf(*m_dragTool) == ToolKind::GradientComb)
        from.x -= 70 * uiScaleX();
    runStroke(piece, from, downThe(piece, 1, 0.4f), end);
}

/// Where on its panel the tool starts at height `y` to lie over the piece.
Vec2 CGameScene::getToolPos(const CHair& piece, float y) const {
    // The x values are in design units and scaled here, while `y` has to come in already scaled.
    const auto at = [y](float x) { return Vec2(x * uiScaleX(), y); };
    switch (piece.getHairPos()) {
    case CHair::HairPosBack:
        return at(390);
    case CHair::HairPosLeft:
        // From length 3 on the left piece is met 50 units further to the right.
        return at(piece.getHairLength() >= 3 ? 440 : 390);
    case CHair::HairPosTopLeft:
        return at(piece.getHairLength() == kMinHairLength ? 460 : 410);
    case CHair::HairPosTopRight:
        return at(550);
    case CHair::HairPosRight:
    case CHair::HairPosBackRight:
        return at(580);
    default:
        // Positions without a case, the updo's among them, keep the x at which the tool already
        // is.
        return {m_dragTool->position().x, y};
    }
}

void CGameScene::doRunJianDao(CHair& piece) {
    CTool* scissors = m_dragTool;
    // One length below the piece's own count, so a piece of length 2 is cut 300 scaled units under
    // its position.
    const Vec2 from = getToolPos(piece, belowParting(piece, piece.getHairLength() + 1));
    showBlades(*scissors, true);
    vkt_PlayEffect("music/jianzi.wav");
    // A piece that is already at the shortest length still gets the stroke, but nothing falls.
    if (piece.getHairLength() > kMinHairLength)
        dropClippings(*scissors->parent(), from, piece);
    // The blades are put away inside the stroke, so the scissors fly home with their own picture.
    const Action snip =
        act::sequence({act::moveBy(1, uiOffset(-200, 0)), act::call([scissors] { showBlades(*scissors, false); })});
    // onCutYd waits until the scissors are home, and does nothing outside the tutorial.
    runStroke(piece, from, snip, &CGameScene::doRunJianDaoAc, act::call([this] { onCutYd(); }));
}

void CGameScene::doRunBianShao(CHair& piece) {
    CTool* shears = m_dragTool;
    // The capture reads the open frame now, before the next statement replaces it.
    const auto reopen = [shears, open = shears->frame()] { shears->setFrame(open); };
    shears->setFrame(vkt_GetSpriteFrame("icon/mf_it_5_2.png"));
    // The frame is restored as the last part of the stroke, before the end method and the flight
    // home.
    runStroke(piece, getToolPos(piece, piece.position().y), act::sequence({downThe(piece, 1, 0.7f), act::call(reopen)}),
              &CGameScene::doRunBianShaoAc);
}

void CGameScene::doRunZengFa(CHair& piece) {
    // Without a loaded effect the stroke goes on, just without its mist.
    if (Particles* mist = m_dragTool->add(Particles::load("penhu.plist"))) {
        mist->setPosition(uiOffset(0, 150));
        mist->setRotation(180);
        mist->setRemovesWhenDone(true);
    }
    vkt_PlayEffect("music/penwu.wav");
    const bool top = piece.getHairPos() == CHair::HairPosTopLeft || piece.getHairPos() == CHair::HairPosTopRight;
    // The two top pieces start one length higher than the others: at length 2 that is 300 scaled
    // units below the position instead of 400.
    runStroke(piece, getToolPos(piece, belowParting(piece, piece.getHairLength() + (top ? 1 : 2))),
              downThe(piece, 0.33f, 1), &CGameScene::doRunZengFaAc);
}

void CGameScene::doRunJuanFaZhiFa(CHair& piece) {
    runCombingStroke(piece, &CGameScene::doRunJuanFaZhiFaAc);
}

void CGameScene::doRunShuaZi(CHair& piece) {
    runCombingStroke(piece, &CGameScene::doRunShuaZiAc);
}

void CGameScene::doRunGradientComb(CHair& piece) {
    runCombingStroke(piece, &CGameScene::doRunGradientCombAni);
}

void CGameScene::doRunBianZiSp(CHair& piece) {
    runCombingStroke(piece, &CGameScene::doRunBianZiSpAc);
}

void CGameScene::doRunJianDaoAc(CHair& piece) {
    cutHair(piece);
}

void CGameScene::doRunBianShaoAc(CHair& piece) {
    thinHair(piece);
}

void CGameScene::doRunZengFaAc(CHair& piece) {
    growHair(piece);
}

void CGameScene::doRunJuanFaZhiFaAc(CHair& piece) {
    // Relies on runStroke clearing m_dragTool after this call and not before it.
    curlHair(piece, hairTypeMadeBy(kindOf(*m_dragTool)));
}

void CGameScene::doRunShuaZiAc(CHair& piece) {
    // The ledger takes the brush's tube for this piece first, and then the piece gets its colour.
    setSg(piece, false);
    dyeHair(*m_role, piece, m_curColor, kWhite);
}

void CGameScene::doRunGradientCombAni(CHair& piece) {
    // A gradient uses no tube, so the piece's entry in the ledger is emptied.
    setSg(piece, true);
    dyeHair(*m_role, piece, m_gradientColors[0], m_gradientColors[1]);
}

void CGameScene::doRunBianZiSpAc(CHair& piece) {
    toggleBraid(*m_role, piece, m_clipNumbers);
}
