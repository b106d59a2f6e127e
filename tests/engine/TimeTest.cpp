/*
 * Checks what moves with the frame clock: actions, named timers, the fixed clock and random seed,
 * background loads and the release of textures at a change of scene. The tests advance time by
 * step(n), where sixty steps make one second, so they can stop just before or after an event and
 * compare exact values.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Time : public EngineTest {
protected:
    static Node* node() { return scene()->add(make<Node>()); }
};

TEST_F(Time, MovesAddUpWithEachOtherAndWithPositionsSetByHand) {
    Node* mover = node();
    mover->run(act::moveBy(1, {60, 0}));
    mover->run(act::jumpBy(1, {0, 10}, 50, 1));
    step(30);
    // Half way, the move gives x 30 and the jump gives half its rise of 10 plus its full height of
    // 50. The shift by hand survives to the end: 60 + 5 and 10 + 5.
    EXPECT_LT(distanceBetween(mover->position(), {30, 55}), 0.01f);
    mover->setPosition(mover->position() + Vec2(5, 5));
    step(30);
    EXPECT_LT(distanceBetween(mover->position(), {65, 15}), 0.01f);
    EXPECT_FALSE(mover->hasActions());
}

TEST_F(Time, SequencesPassOnLeftOverTimeAndInstantLoopsRunOnceAStep) {
    int timed = 0;
    int instant = 0;
    int counted = 0;
    // A round lasts as long as the longer wait, 0.025 seconds, so one second holds 40. Starting
    // rounds on whole steps would cost two steps each and give 30.
    node()->run(act::loop({act::together({act::wait(0.01f), act::wait(0.025f)}), act::call([&] { ++timed; })}));
    // With no length of its own, this loop gets one round a step.
    node()->run(act::loop({act::fadeOut(0), Action(), act::call([&] { ++instant; })}));
    node()->run(act::repeat(3, act::call([&] { ++counted; })));
    step(60);
    EXPECT_EQ(timed, 40);
    EXPECT_EQ(instant, 60);
    EXPECT_EQ(counted, 3);
}

TEST_F(Time, StoppingFromInsideAnActionEndsItThere) {
    const std::vector<Callback> stoppers{[](Node* self) { self->stopActions(); },
                                         [](Node* self) { self->stopAction(7); }, [](Node* self) { self->remove(); },
                                         [] { ActionList::stopEverywhere(); }};
    for (const Callback& stopper : stoppers) {
        bool wentOn = false;
        // Tag 7 is there for the stopper that calls stopAction(7).
        node()->run(act::loop({act::call(stopper), act::call([&] { wentOn = true; })}), 7);
        step(3);
        EXPECT_FALSE(wentOn);
    }
}

TEST_F(Time, ANodeOffStageKeepsItsTimersAndActionsUntilItEnters) {
    const Ref<Node> waiting = make<Node>();
    std::vector<Node*> senders;
    const Callback noted = [&](Node* sender) { senders.push_back(sender); };
    waiting->run(act::call(noted));
    waiting->timers().after("once", 0.1f, [&] { senders.push_back(nullptr); });
    step(30);
    EXPECT_TRUE(senders.empty());

    scene()->add(waiting.get());
    step(30);
    EXPECT_THAT(senders, testing::ElementsAre(waiting.get(), nullptr));
    noted(waiting.get());
    noted();
    EXPECT_THAT(senders, testing::ElementsAre(waiting.get(), nullptr, waiting.get(), nullptr));
}

TEST_F(Time, TweensEndOnTheirValues) {
    Node* target = node();
    target->setRotation(350);
    target->run(act::together({act::rotateTo(0.5f, 10), act::scaleTo(0.5f, {2, 3}), act::fadeTo(0.5f, 999),
                               act::tintTo(0.5f, {1, 2, 3}), act::blink(0.5f, 5)}));
    step(2);
    EXPECT_FALSE(target->visible());
    // This blink starts while the first one has the node hidden, and must still leave it visible
    // at the end.
    target->run(act::blink(0.5f, 5));
    step(13);
    // After 15 of 30 steps the turn from 350 to 10 is half way along the short side; the long way
    // would show 180.
    EXPECT_NEAR(target->rotation(), 360, 0.01);
    step(20);
    EXPECT_EQ(target->scaleXY(), Vec2(2, 3));
    EXPECT_EQ(target->opacity(), 255);
    EXPECT_EQ(target->tint(), (Rgb{1, 2, 3}));
    EXPECT_TRUE(target->visible());
}

TEST_F(Time, AnAnimationShowsEachFrameAndMayRestoreTheFirst) {
    for (const bool restore : {false, true}) {
        Sprite* sprite = place({1, 1});
        sprite->run(act::animate({{frameOf({2, 2}), frameOf({3, 3})}, 0.1f, restore}));
        step(2);
        EXPECT_EQ(sprite->width(), 2);
        step(6);
        EXPECT_EQ(sprite->width(), 3);
        step(6);
        EXPECT_EQ(sprite->width(), restore ? 1 : 3);
    }
}

TEST_F(Time, TimersAreKeyedByNameAndMayCancelOrRearmThemselves) {
    Timers timers;
    int ticks = 0;
    timers.every("tick", 0.2f, [&] { ticks += 1000; });
    // The same name replaces the first timer, or ticks would jump by 1000. A tick takes 12 steps,
    // so 59 steps give 4, and the fifth, at step 60, cancels the timer.
    timers.every("tick", 0.2f, [&] {
        if (++ticks == 5)
            timers.cancel("tick");
    });
    std::vector<float> passed;
    // Rearmed with a delay of 0 from inside its own call, the timer waits for the next step and
    // gets that step's length.
    TimerCallback again = [&](float seconds) {
        passed.push_back(seconds);
        if (passed.size() < 2)
            timers.after("once", 0, again);
    };
    timers.after("once", 0.5f, again);

    step(59);
    EXPECT_EQ(ticks, 4);
    step(60);
    EXPECT_EQ(ticks, 5);
    EXPECT_THAT(passed, testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, kStepSeconds}));
}

TEST_F(Time, AFixedClockAndSeedRepeatARunEvenWhenTheGameReseeds) {
    const auto play = [](unsigned seed) {
        fixClock(1000);
        fixRandom(seed);
        step(90);
        seedRandom(wallTime());
        return std::tuple(wallTime(), nextRandom(), randomBetween(0, 1000000));
    };
    const auto first = play(1);
    EXPECT_EQ(std::get<0>(first), 1001);
    EXPECT_EQ(play(1), first);
    // Both runs reseed from the same wall time, 1001, so different numbers show that the fixed
    // seed still decides.
    EXPECT_NE(std::get<1>(play(2)), std::get<1>(first));
}

TEST_F(Time, ABackgroundLoadAlwaysCompletesLaterUnlessCancelled) {
    ASSERT_TRUE(Image(4, 4).savePng(assetPath("a.png")));
    ASSERT_TRUE(Image(4, 4).savePng(assetPath("cached.png")));
    textures().load("cached.png");
    textures().setPunctual(true);
    std::vector<bool> results;
    std::vector<LoadTicket> tickets;
    for (const char* file : {"a.png", "cached.png", "missing.png", "a.png"})
        tickets.push_back(
            textures().loadInBackground(file, [&](const TexturePtr& got) { results.push_back(got != nullptr); }));
    // Dropping its ticket cancels the fourth load. The cached picture is loaded already, yet its
    // callback waits for the step too.
    tickets.pop_back();
    EXPECT_TRUE(results.empty());
    step();
    EXPECT_THAT(results, testing::ElementsAre(true, true, false));
}

TEST_F(Time, AChangeOfSceneFreesThePicturesThatOnlyTheOldSceneShowed) {
    auto* next = make<Scene>();
    for (const char* file : {"old.png", "both.png"}) {
        ASSERT_TRUE(Image(4, 4).savePng(assetPath(file)));
        textures().decodeAhead(file);
        scene()->add(make<Sprite>(textures().frame(file)));
    }
    next->add(make<Sprite>(textures().frame("both.png")));
    director().replaceScene(next);
    step();
    EXPECT_FALSE(textures().find("old.png"));
    EXPECT_TRUE(textures().find("both.png"));
}

} // namespace
