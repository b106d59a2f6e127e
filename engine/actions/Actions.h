#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Slot.h"
#include "engine/render/FrameCache.h"

/// node->run(act::sequence({act::wait(1), act::moveBy(0.5f, {0, 40}), act::call([this] { done(); })}));
namespace engine::act {

/// Bends the progress of an action, from 0 to 1.
using Curve = float (*)(float);
float linear(float t);
float easeIn(float t);
float easeOut(float t);
float easeInOut(float t);

// Moves add up with each other and with positions set by hand.
Action moveBy(float seconds, Vec2 offset, Curve curve = linear);
Action moveTo(float seconds, Vec2 position, Curve curve = linear);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);

Action scaleTo(float seconds, float scale, Curve curve = linear);
Action scaleTo(float seconds, Vec2 scale, Curve curve = linear);
Action scaleBy(float seconds, float factor, Curve curve = linear);
Action rotateBy(float seconds, float degrees, Curve curve = linear);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees, Curve curve = linear);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Rgb tint);
/// Ends visible.
Action blink(float seconds, int times);

/// For a sprite.
Action animate(Animation animation);
/// For a progress timer.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);

/// Calls `apply` in every step with the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action wait(float seconds);
/// The callback receives the node.
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

// Empty actions among the parts are skipped.
Action sequence(std::vector<Action> parts);
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);
/// `forever(sequence(parts))`.
Action loop(std::vector<Action> parts);

} // namespace engine::act
