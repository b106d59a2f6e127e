/*
 * Lets a held wash tool carry out its whole step without the finger. Each of the three entry
 * points does nothing when no tool is held; otherwise it starts the fades of its step and hands
 * runAutoWash a looping scrub, a path over the head and what follows once the tool is home. Scrub
 * and path run side by side on the tool, and the loop goes on until switchOff stops it by its tag.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/mycode/Tools.h"
#include "Classes/salon/Tool.h"

namespace {

constexpr int kScrubTag = 123;

/// Goes to a place over the head, given across the panel and as a share of the window's height.
Action goTo(float x, float height, float seconds) {
    return act::moveTo(seconds, {x * uiScaleX(), height * windowSize().height});
}

// The two moves cancel out, 70 and -50 followed by -70 and 50, so each round of the loop adds no
// drift to the path.
Action lathering() {
    return act::loop({act::moveBy(0.5f, uiOffset(70, -50)), act::moveBy(0.3f, uiOffset(-70, 50))});
}

/// Swaps the foam on her head for the picture of another amount.
Action showFoam(Sprite* overlay, int amount) {
    return act::call([overlay, amount] {
        // The old picture can be dropped only after the overlay has changed over. If the name
        // stayed the same, dropping it would remove the picture on show.
        const std::string previous = overlay->picture();
        overlay->setFrame(vkt_GetSpriteFrame(format("hair1/Ab_%d.png", amount)));
        if (previous != overlay->picture())
            vkt_RemoveTexture(previous);
    });
}

// Has to run on the tool itself, since the cast to CTool throws for another kind of node.
Action switchOff() {
    return act::call([](Node* node) {
        auto& tool = dynamic_cast<CTool&>(*node);
        tool.stopAction(kScrubTag);
        showSpray(tool, false);
        tool.setFrame(vkt_GetSpriteFrame(restingPicture(kindOf(tool))));
    });
}

} // namespace

void CGameScene::doRunPaoMo() {
    if (!m_dragTool)
        return;
    // The path takes three moves of 0.55 s and three waits of 1 s, 4.65 s in all, so the foam is
    // fully visible just before the tool is switched off.
    m_foamOverlay->run(act::fadeIn(4.5f));
    runAutoWash(
        lathering(),
        act::sequence({goTo(500, 0.5f, 0.55f), act::wait(1), goTo(270, 0.5f, 0.55f), showFoam(m_foamOverlay, 2),
                       act::wait(1), goTo(360, 0.7f, 0.55f), showFoam(m_foamOverlay, 3), act::wait(1), switchOff()}),
        {});
}

void CGameScene::doRunPenShui() {
    if (!m_dragTool)
        return;
    CHair* unwashed = m_role->getZangTouFa();
    for (Node* fading : std::array<Node*, 3>{unwashed, unwashed->childWithTag(CRole::kDirtTag), m_foamOverlay})
        fading->run(act::fadeOut(3.25f));
    m_wetOverlay->run(act::fadeIn(3.15f));
    vkt_PlayEffect("music/shower.wav");
    runAutoWash(
        lathering(),
        act::sequence({goTo(520, 0.5f, 0.15f), act::wait(1.3f), goTo(270, 0.5f, 0.15f), showFoam(m_foamOverlay, 2),
                       act::wait(1.3f), goTo(480, 0.7f, 0.15f), showFoam(m_foamOverlay, 1), act::wait(1.3f),
                       switchOff(), act::call([this] { vkt_RemoveTexture(m_foamOverlay->picture()); })}),
        {});
}

void CGameScene::doRunChuiFengJi() {
    if (!m_dragTool)
        return;
    m_role->doChuiFeng();
    m_wetOverlay->run(act::fadeOut(3.45f));
    for (CHair* piece : m_role->pieces())
        piece->run(act::fadeIn(3.45f));
    vkt_PlayEffect("music/chuifeng.wav");
    runAutoWash(act::loop({act::moveBy(0.5f, uiOffset(70, 50)), act::moveBy(0.5f, uiOffset(70, -50))}),
                act::sequence({goTo(600, 0.5f, 0.15f), act::wait(1), goTo(400, 0.5f, 0.15f), act::wait(1),
                               goTo(500, 0.6f, 0.15f), act::wait(0.7f)}),
                act::sequence({switchOff(), act::call([this] { startStyling(); })}));
}

void CGameScene::runAutoWash(const Action& scrub, const Action& path, const Action& atHome) {
    // The tool works on its own from here: the finger neither moves it nor ends its run.
    m_heldTouch.reset();
    stopWashing();

    CTool* washing = m_dragTool;
    washing->setFrame(vkt_GetSpriteFrame(workingPicture(kindOf(*washing))));
    showSpray(*washing, true);
    washing->run(scrub, kScrubTag);
    // The hand is emptied only after the flight home and before atHome, so startStyling runs with
    // no tool held.
    washing->run(act::sequence({path, flyHome(*washing), act::call([this] { m_dragTool = nullptr; }), atHome}));
}
