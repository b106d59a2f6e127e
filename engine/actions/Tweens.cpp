/*
 * Implements the actions that change a node over time, nearly all as a call to `timed` with a
 * function that reads the node's starting state and returns an update. In each step `timed` turns
 * the elapsed time into progress, bends it with the curve and passes it to the update. Instant
 * actions are tweens of no duration. Some updates refer to data stored inside their action, so the
 * action must outlive its steppers.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::act {
namespace {

// Sums of sixtieths fall a hair short of round durations.
constexpr float kTolerance = 1e-5f;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// Receives the progress, from 0 to 1.
using Update = std::function<void(float)>;

/// `begin` looks at the node as it is when the action starts, and says how to update it.
Action timed(float duration, Curve curve, std::function<Update(Node&)> begin) {
    return Action([duration, curve, begin = std::move(begin)](ActionRun& run) -> Action::Stepper {
        // `begin` runs when the action starts, not when it is built, so a later part of a sequence
        // sees the node as the earlier parts left it.
        return [duration, curve, update = begin(*run.node), elapsed = 0.0](float seconds) mutable {
            elapsed += seconds;
            const bool finished = elapsed + kTolerance >= duration;
            // The last update gets exactly 1 and skips the curve, so rounding cannot leave the
            // node short of its end. This also avoids dividing by a duration of 0.
            update(finished ? 1 : curve(static_cast<float>(elapsed / duration)));
            // The tolerance can end an action slightly early, and the rest must not be negative
            // then. A duration of 0 leaves the whole step.
            return finished ? std::optional(std::max(0.0f, static_cast<float>(elapsed - duration))) : std::nullopt;
        };
    });
}

/// Follows `path`, an offset for each progress, on top of whatever else moves the node meanwhile.
template <class Path>
Update travel(Node& node, Path path) {
    return [&node, path, origin = node.position(), last = node.position()](float t) mutable {
        // Whatever moved the node since the last update shifts the origin too. If the last update
        // put it at (50, 0) and it is now at (50, 10), the rest of the path runs 10 higher.
        origin += node.position() - last;
        last = origin + path(t);
        node.setPosition(last);
    };
}

Update slide(Node& node, Vec2 offset) {
    return travel(node, [offset](float t) { return offset * t; });
}

Update rescale(Node& node, Vec2 to) {
    // Writes absolute values from a start read once, so two scalings at the same time overwrite
    // each other instead of adding up as moves do.
    return [&node, from = node.scaleXY(), to](float t) {
        node.setScaleXY({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
}

Update turn(Node& node, float from, float degrees) {
    return [&node, from, degrees](float t) { node.setRotation(from + degrees * t); };
}

std::uint8_t mix(int from, int to, float t) {
    // Rounds to the nearest value, so halfway from 0 to 255 gives 128. Both ends must lie within 0
    // to 255 to survive the cast.
    return static_cast<std::uint8_t>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

Action progress(float seconds, std::optional<float> from, float to) {
    return timed(seconds, linear, [from, to](Node& node) -> Update {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        // On any other node the action changes nothing but still takes its time, which keeps a
        // sequence in step.
        if (!timer)
            return [](float) {};
        return [timer, start = from.value_or(timer->percent()), to](float t) {
            timer->setPercent(std::lerp(start, to, t));
        };
    });
}

} // namespace

float linear(float t) {
    return t;
}

float easeIn(float t) {
    return 1 - std::cos(t * kQuarterTurn);
}

float easeOut(float t) {
    return std::sin(t * kQuarterTurn);
}

float easeInOut(float t) {
    return (1 - std::cos(t * 2 * kQuarterTurn)) / 2;
}

Action moveBy(float seconds, Vec2 offset, Curve curve) {
    return timed(seconds, curve, [offset](Node& node) { return slide(node, offset); });
}

Action moveTo(float seconds, Vec2 position, Curve curve) {
    return timed(seconds, curve, [position](Node& node) { return slide(node, position - node.position()); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return timed(seconds, linear, [=](Node& node) {
        return travel(node, [=](float t) {
            // `arc` runs from 0 to 1 within each jump, and the parabola peaks at `height` when it
            // is 0.5. With 2 jumps, progress 0.25 is the top of the first and 0.5 its landing.
            const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
            return offset * t + Vec2(0, 4 * height * arc * (1 - arc));
        });
    });
}

Action scaleTo(float seconds, float scale, Curve curve) {
    return scaleTo(seconds, Vec2(scale, scale), curve);
}

Action scaleTo(float seconds, Vec2 scale, Curve curve) {
    return timed(seconds, curve, [scale](Node& node) { return rescale(node, scale); });
}

Action scaleBy(float seconds, float factor, Curve curve) {
    return timed(seconds, curve, [factor](Node& node) { return rescale(node, node.scaleXY() * factor); });
}

Action rotateBy(float seconds, float degrees, Curve curve) {
    return timed(seconds, curve, [degrees](Node& node) { return turn(node, node.rotation(), degrees); });
}

Action rotateTo(float seconds, float degrees, Curve curve) {
    return timed(seconds, curve, [degrees](Node& node) {
        const float from = std::fmod(node.rotation(), 360.0f);
        float way = degrees - from;
        // From 10 to 350 the way is 340, which becomes -20: the node ends at -10, the same angle
        // as 350.
        if (std::abs(way) > 180)
            way -= std::copysign(360.0f, way);
        return turn(node, from, way);
    });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, linear, [to = std::clamp(opacity, 0, 255)](Node& node) -> Update {
        return [&node, from = node.opacity(), to](float t) { node.setOpacity(mix(from, to, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Rgb tint) {
    return timed(seconds, linear, [to = tint](Node& node) -> Update {
        return [&node, from = node.tint(), to](float t) {
            node.setTint({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
        };
    });
}

Action blink(float seconds, int times) {
    return tween(seconds, [times](Node& node, float t) {
        // Each blink is hidden first and visible in its second half. The remainder is 0 again at
        // the end, so progress 1 needs its own test to end visible.
        node.setVisible(t >= 1 || std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

Action animate(Animation animation) {
    // Both values must be read before the animation is moved into the lambda below.
    const auto count = static_cast<float>(animation.frames.size());
    const float duration = animation.secondsPerFrame * count;
    return timed(duration, linear, [animation = std::move(animation), count](Node& node) -> Update {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || animation.frames.empty())
            return [](float) {};
        // `shown` starts at -1, which matches no index, so the first update sets a frame. Later
        // ones do so only when the index changes.
        return [&animation, count, sprite, before = sprite->frame(), shown = -1](float t) mutable {
            // The limit matters at progress 1: with 4 frames, 0.6 gives index 2, but 1 would give
            // 4, past the end.
            const auto index = static_cast<int>(std::min(t * count, count - 1));
            if (t >= 1 && animation.restore)
                sprite->setFrame(before);
            else if (std::exchange(shown, index) != index)
                sprite->setFrame(animation.frames[index]);
        };
    });
}

Action progressTo(float seconds, float percent) {
    return progress(seconds, std::nullopt, percent);
}

Action progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return timed(seconds, linear, [apply = std::move(apply)](Node& node) -> Update {
        return [&node, &apply](float t) { apply(node, t); };
    });
}

Action wait(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(Callback callback) {
    // With no duration, the callback runs once in the first step and the whole step is left for
    // what follows.
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

Action show() {
    return call([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Action removeSelf() {
    return call([](Node* node) { node->remove(); });
}

} // namespace engine::act
