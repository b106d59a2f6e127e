/*
 * Checks how nodes are placed, ordered, found, kept alive and told of scene changes. Much of this
 * is put off to the frame: actions, timers and scene changes wait for step(), and so does the end
 * of nodes that nobody holds. The tests therefore look both before and after a step, and watch
 * nodes through weak references, which do not prolong their lives.
 */
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using SceneGraph = EngineTest;

// Writes its stage calls to a log that belongs to the test, which has to outlive every stage call
// of the scene.
class LoggingScene final : public Scene {
public:
    LoggingScene(std::string name, std::vector<std::string>& log) : m_log(log) { setName(std::move(name)); }

private:
    void onEnterStage() override { m_log.push_back(name() + " enters"); }
    void onSceneShown() override { m_log.push_back(name() + " shown"); }
    void onLeaveStage() override { m_log.push_back(name() + " leaves"); }

    std::vector<std::string>& m_log;
};

TEST_F(SceneGraph, ChildrenStartAtTheParentsCornerAndTurnClockwise) {
    Sprite* parent = place({40, 20}, {100, 100});
    Node* child = parent->add(make<Node>());
    EXPECT_EQ(child->localToWindow({0, 0}), Vec2(100, 100));

    parent->setRotation(90);
    parent->setScale(2);
    // The middle is (120, 110), so the corner lies at (-20, -10) from it. Doubled, that is (-40,
    // -20), and a clockwise quarter turn makes it (-20, 40), hence (100, 150).
    const Vec2 turned = child->localToWindow({0, 0});
    EXPECT_LT(distanceBetween(turned, {100, 150}), 0.01f);
    EXPECT_LT(distanceBetween(child->windowToLocal(turned), {0, 0}), 0.01f);

    // At scale 0 there is no way back from window to local coordinates, so the node contains no
    // point, not even its own position.
    parent->setScale(0);
    EXPECT_FALSE(parent->contains(parent->position()));
}

// The position first marks the lower left corner, then the anchor, which lies 100 to the right of
// that corner and 100 above it.
TEST_F(SceneGraph, ALayerIsPlacedByItsCornerUntilItHonoursItsAnchor) {
    Layer* layer = scene()->add(make<Layer>());
    layer->setPosition(100, 100);
    EXPECT_EQ(layer->bounds(), Rect(100, 100, kSide, kSide));
    layer->setHonoursAnchor(true);
    EXPECT_EQ(layer->bounds(), Rect(0, 0, kSide, kSide));
}

TEST_F(SceneGraph, ANewZMakesTheNewestAtThatZAndTheSameZChangesNothing) {
    Node* a = scene()->add(make<Node>(), 2);
    Node* b = scene()->add(make<Node>(), 1);
    Node* c = scene()->add(make<Node>(), 1);
    // The same z again must not move `b` behind `c`.
    b->setZ(1);
    EXPECT_THAT(scene()->children(), ElementsAre(b, c, a));
    // `b` joins `a` at z 2 and comes after it, although it was added before `c`.
    b->setZ(2);
    EXPECT_THAT(scene()->children(), ElementsAre(c, a, b));
    // A node without a tag answers to -1, and the first in drawing order wins. The typed lookup
    // finds nothing, as none of the three is a Sprite.
    EXPECT_EQ(scene()->childWithTag(-1), c);
    EXPECT_EQ(scene()->childWithTag<Sprite>(-1), nullptr);
}

TEST_F(SceneGraph, LookupGivesTheFirstDirectChild) {
    Node* first = scene()->add(make<Node>());
    Node* second = scene()->add(make<Node>());
    first->setName("twin");
    second->setName("twin");
    second->setTag(-7);
    first->add(make<Node>())->setName("grandchild");
    EXPECT_EQ(scene()->child("twin"), first);
    EXPECT_EQ(scene()->childWithTag(-7), second);
    EXPECT_EQ(scene()->child("grandchild"), nullptr);

    // The action only runs in the next step, so until then the first twin is still found.
    first->run(act::removeSelf());
    EXPECT_EQ(scene()->child("twin"), first);
    step();
    EXPECT_EQ(scene()->child("twin"), second);
}

TEST_F(SceneGraph, ANewFrameChangesTheSizeAndKeepsAnchorAndMirroring) {
    Sprite* sprite = place({10, 10});
    sprite->setAnchor({1, 0});
    sprite->setPosition(100, 100);
    sprite->setMirroredX(true);
    sprite->setFrame(frameOf({40, 20}));
    // The anchor is the lower right corner and stays at x 100, so a width of 40 puts the left edge
    // at 60.
    EXPECT_EQ(sprite->bounds(), Rect(60, 100, 40, 20));
    EXPECT_TRUE(sprite->mirroredX());
}

// `unused` never gets a parent, `removed` loses its own, `moved` finds a new one in time, and
// `held` lives only through `moved`.
TEST_F(SceneGraph, NewAndRemovedNodesLiveToTheEndOfTheFrame) {
    const Weak<Node> unused = make<Node>();
    const Weak<Node> removed = scene()->add(make<Node>());
    const Weak<Node> moved = removed->add(make<Node>());
    const Weak<Node> held = make<Node>();
    moved->setUserObject(held);
    int calls = 0;
    const Callback callback = guarded(removed, [&] { ++calls; });
    removed->remove();
    scene()->add(moved.get());
    // Counts, since the removed node lives until the frame ends. The call after the step does
    // nothing, so the total stays at 1.
    callback();
    EXPECT_TRUE(unused && removed);

    step();
    callback();
    EXPECT_FALSE(unused || removed);
    EXPECT_TRUE(moved && held);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneGraph, ACallbackMayEmptyTheSlotItRunsFrom) {
    Callback slot;
    std::string seen;
    // The text is long enough to lie on the heap. If emptying the slot destroyed the running
    // callback, the next line would read freed memory.
    slot = [&, text = std::string(100, 'x')] {
        slot = nullptr;
        seen = text;
    };
    slot();
    // The slot is empty by now, and calling it has to do nothing.
    slot();
    EXPECT_EQ(seen, std::string(100, 'x'));
}

TEST_F(SceneGraph, RemovalPausesWithoutCleanupAndCancelsWithIt) {
    for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes}) {
        // A strong reference, as the parent would otherwise be destroyed at the end of the first
        // frame without a scene.
        const Ref<Node> parent = scene()->add(make<Node>());
        int calls = 0;
        Node* child = parent->add(make<Node>());
        child->run(act::call([&] { ++calls; }));
        child->timers().after("once", 0, [&] { ++calls; });
        // Removed before any step, so neither the action nor the timer has run yet. Back on stage,
        // both run after Cleanup::No, which makes 2 calls, and neither after Cleanup::Yes.
        parent->remove(cleanup);
        step(3);
        EXPECT_EQ(calls, 0);
        scene()->add(parent.get());
        step();
        EXPECT_EQ(calls, cleanup == Cleanup::No ? 2 : 0);
    }
}

TEST_F(SceneGraph, ScenesChangeBetweenFramesAndAPushedOverOneWaits) {
    std::vector<std::string> log;
    const Weak<Scene> home = make<LoggingScene>("home", log);
    int ticks = 0;
    home->timers().everyFrame("tick", [&] { ++ticks; });
    Node* child = home->add(make<Node>());
    // The child must still be attached when it hears that the stage is left, even when its scene
    // is about to be destroyed.
    child->setLeaveCallback([&](Node* node) { log.emplace_back(node->parent() == home ? "whole" : "broken"); });
    director().replaceScene(home);
    EXPECT_TRUE(log.empty());
    step();

    director().pushScene(make<LoggingScene>("game", log));
    step(5);
    // Had `home` gone on beneath the pushed scene, the five frames would have added more ticks.
    EXPECT_EQ(ticks, 1);
    director().popScene();
    step(2);
    EXPECT_EQ(ticks, 2);
    // A plain scene takes over, so no LoggingScene is left on stage to write to the log after the
    // test body has ended.
    director().replaceScene(make<Scene>());
    step();
    EXPECT_FALSE(home);
    EXPECT_THAT(log, ElementsAre("home enters", "home shown", "home leaves", "whole", "game enters", "game shown",
                                 "game leaves", "home enters", "home shown", "home leaves", "whole"));
}

TEST_F(SceneGraph, NotificationsReachNodesOffStageUntilTheyAreDestroyed) {
    int heard = 0;
    // The node is never added to a scene, so it hears the first `gold` and is destroyed in the
    // step, before the second.
    make<Node>()->observe("gold", [&] { ++heard; });
    notify("gold");
    notify("level");
    step();
    notify("gold");
    EXPECT_EQ(heard, 1);
}

} // namespace
