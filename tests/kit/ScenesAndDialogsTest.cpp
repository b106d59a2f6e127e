/*
 * Checks which touches and keys reach a scene, and how dialogs over it appear, block touches and
 * go away. The fixture makes a WitnessScene the running scene; its hooks write their names into a
 * string that takeNotes() hands over and empties. The top layer hears what nothing else took, so
 * touchGetsThrough() can tap a free corner and learn from the notes whether something swallowed
 * the touch. Dialog tests count frames with step(), at 60 to the second, to look at an animation
 * partway and after its end.
 */
#include "Classes/guiTwo/CSceneEx.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/vktUIDialog.h"
#include "tests/kit/KitTest.h"

namespace {

/// Notes which of its hooks ran.
class WitnessScene final : public CSceneEx {
public:
    using CSceneEx::listenToKeyReleases;
    using CSceneEx::setTopTouchEnabled;
    using CSceneEx::setTouchEnabled;

    std::string takeNotes() { return std::exchange(m_notes, {}); }

private:
    // Answering false declines the touch, which lets one tap go on from the scene's own hook to
    // the top layer and leave both notes.
    bool note(const char* hook) {
        m_notes += hook;
        return false;
    }
    bool TouchBegin(const Touch& /*touch*/) override { return note("touch "); }
    bool top_touchBegin(const Touch& /*touch*/) override { return note("top "); }
    void onkeyBack() override { note("back "); }

    std::string m_notes;
};

class Scenes : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // A frame has to pass before witness() is used, as it casts whatever scene is running
        // then.
        director().replaceScene(make<WitnessScene>());
        step();
        witness().setTopTouchEnabled(true);
    }

    // The cast is to a reference, so another kind of scene throws std::bad_cast instead of giving
    // null.
    static WitnessScene& witness() { return dynamic_cast<WitnessScene&>(*scene()); }
    // The corner is clear of the 60 x 60 dialog pictures and buttons in the middle. The notes are
    // used up by the check, so a later one starts empty.
    static bool touchGetsThrough() {
        tap({5, 5});
        return !witness().takeNotes().empty();
    }
    static vktUIDialog* makeDialog(Rgba color) {
        auto* dialog = make<vktUIDialog>();
        dialog->initWithBackground("blue.png", color);
        return dialog;
    }
};

using Dialogs = Scenes;

} // namespace

TEST_F(Scenes, TheTopLayerSeesOnlyWhatNothingElseTookAlsoAfterComingBack) {
    witness().setTouchEnabled(true);
    addButton(scene(), "blue.png", kMiddle, {});
    // Another scene comes and goes so that the witness leaves the stage and returns; the order of
    // its listeners must survive that.
    director().pushScene(make<Scene>());
    step();
    director().popScene();
    step();
    tap(kMiddle);
    EXPECT_EQ(witness().takeNotes(), "");
    tap({5, 5});
    EXPECT_EQ(witness().takeNotes(), "touch top ");
}

TEST_F(Scenes, TheBackKeyWorksOnReleaseAndOnlyWhereAskedFor) {
    // This release comes before the scene listens and must leave no note; the empty check after
    // the next key press covers it too.
    engine::input().keyUp(Key::Back);
    witness().listenToKeyReleases();
    engine::input().keyDown(Key::Back);
    EXPECT_EQ(witness().takeNotes(), "");
    engine::input().keyUp(Key::Back);
    EXPECT_EQ(witness().takeNotes(), "back ");
}

TEST_F(Scenes, ABlockerSwallowsUntilItIsRemoved) {
    addTouchBlocker(scene(), kZpLayerName, 1);
    EXPECT_FALSE(touchGetsThrough());
    removeTouchBlocker(scene(), kZpLayerName);
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(Dialogs, AModalOnePopsInAndSwallowsWhileVisible) {
    vktUIDialog* dialog = makeDialog(kMaskColor);
    dialog->show();
    EXPECT_FLOAT_EQ(dialog->getBackground()->scale(), 0.95f);
    // The pop takes 18 frames: from 0.95 to about 1.05 in the first nine, then down to exactly 1.
    step(9);
    EXPECT_NEAR(dialog->getBackground()->scale(), 1.05f, 0.02f);
    step(9);
    EXPECT_FLOAT_EQ(dialog->getBackground()->scale(), 1);
    EXPECT_FALSE(touchGetsThrough());
    dialog->setVisible(false);
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(Dialogs, HidingActsOnceAndBlocksUntilTheExitActionEnds) {
    // A weak handle does not keep the dialog alive, so its null at the end shows that the dialog
    // was really destroyed.
    const Weak<vktUIDialog> dialog = makeDialog(kMaskColor);
    int exits = 0;
    dialog->setHideAct(act::sequence({act::call([&] { ++exits; }), act::wait(0.5f)}));
    dialog->show();
    addButton(dialog->getBackground(), "red.png", {30, 30}, [&] { dialog->hide(); });
    // Two taps ask for hiding twice. The exit action lasts 0.5 s, or 30 frames, so after these 20
    // the dialog still blocks, and 15 more finish it. A restarted action would have counted a
    // second exit.
    for (int i = 0; i < 2; ++i) {
        tap(kMiddle);
        step(10);
    }
    EXPECT_FALSE(touchGetsThrough());
    step(15);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST_F(Dialogs, WithoutAnimationOrBackgroundOneGoesAtOnce) {
    vktUIDialog* plain = makeDialog(kMaskColor);
    plain->setAnimated(false);
    auto* bare = make<vktUIDialog>();
    EXPECT_FALSE(bare->initWithBackground("nothing.png"));
    for (vktUIDialog* dialog : {plain, bare}) {
        // An exit action of a second would keep the dialog around, but no frame is stepped here:
        // without animation or without a background it has to be skipped.
        dialog->setHideAct(act::wait(1));
        dialog->show();
        dialog->hide();
        EXPECT_EQ(dialog->parent(), nullptr);
    }
}

TEST_F(Dialogs, APanelSlidesInAToastLeavesAndNeitherTakesTouches) {
    vktUIDialog* panel = makeDialog(kNoMaskColor);
    panel->show();
    makeDialog(vktUIDialog::kToastColor)->show();
    EXPECT_TRUE(touchGetsThrough());
    step(115);
    EXPECT_NEAR(panel->getPosition().x, kMiddle.x - 60, 0.01f);
    // The dialogs are found under numbers given in the order they were shown, "0000" for the panel
    // and "0001" for the toast. The toast is still there after 115 frames and gone after 125; the
    // panel stays.
    EXPECT_NE(scene()->child("0001"), nullptr);
    step(10);
    EXPECT_EQ(scene()->child("0001"), nullptr);
    EXPECT_EQ(scene()->child("0000"), panel);
}
