/*
 * Builds actions out of other actions by chaining their steppers. A stepper takes the seconds of a
 * step and returns nothing while it still runs, or the seconds it did not use once it has
 * finished. Handing that rest on keeps chains exact over uneven steps. Except in `together`,
 * steppers refer to the parts stored inside their action, so the action must outlive them.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine::act {
namespace {

/// Runs `part(0)`, `part(1)`, ... each starting when the one before has finished, with the time that it left over.
template <class Part>
Action::Stepper inTurn(ActionRun& run, std::size_t count, Part part) {
    return [&run, count, part, next = std::size_t{0},
            current = Action::Stepper()](float seconds) mutable -> std::optional<float> {
        // Checked again after each part, so that no further part starts once the run is stopped.
        while (!run.stopped) {
            if (!current) {
                if (next == count)
                    return seconds;
                current = part(next++).start(run);
            }
            const std::optional<float> left = current(seconds);
            if (!left)
                break;
            // After `wait(1)` in a step of 1.5 seconds, the next part gets 0.5 in the same step.
            seconds = *left;
            current = nullptr;
        }
        return std::nullopt;
    };
}

} // namespace

Action sequence(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](ActionRun& run) {
        return inTurn(run, parts.size(), [&parts](std::size_t i) -> const Action& { return parts[i]; });
    });
}

Action repeat(int times, Action action) {
    return Action([count = std::max(times, 0), action = std::move(action)](ActionRun& run) {
        return inTurn(run, count, [&action](std::size_t) -> const Action& { return action; });
    });
}

Action together(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](ActionRun& run) -> Action::Stepper {
        std::vector<Action::Stepper> steppers;
        steppers.reserve(parts.size());
        for (const Action& part : parts)
            steppers.push_back(part.start(run));

        // Every part has started by now and gets the full step. The part that ends last decides
        // the rest: parts of 0.25 and 0.75 seconds in a step of 1 leave 0.75 and 0.25, so 0.25 is
        // returned.
        return [&run, steppers = std::move(steppers)](float seconds) mutable -> std::optional<float> {
            float spare = seconds;
            for (Action::Stepper& stepper : steppers) {
                if (run.stopped)
                    return std::nullopt;
                if (const std::optional<float> left = stepper(seconds)) {
                    spare = std::min(spare, *left);
                    stepper = nullptr;
                }
            }
            // Erasing inside the loop would invalidate its iterators.
            std::erase(steppers, nullptr);
            return steppers.empty() ? std::optional(spare) : std::nullopt;
        };
    });
}

Action forever(Action action) {
    return Action([action = std::move(action)](ActionRun& run) -> Action::Stepper {
        return [&run, &action, current = Action::Stepper()](float seconds) mutable -> std::optional<float> {
            while (!run.stopped) {
                // An older round has used time in earlier steps, so only one started here can show
                // that a whole round takes none.
                const bool fresh = !current;
                if (fresh)
                    current = action.start(run);
                const std::optional<float> left = current(seconds);
                if (!left)
                    break;
                current = nullptr;
                // A round that takes no time runs once a step.
                if (fresh && *left >= seconds)
                    break;
                seconds = *left;
            }
            return std::nullopt;
        };
    });
}

Action loop(std::vector<Action> parts) {
    return forever(sequence(std::move(parts)));
}

} // namespace engine::act
