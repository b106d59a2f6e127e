/*
 * Performs actions on nodes. Each performance is shared by two lists: its node's, for finding it
 * by tag, and a global one, which sets the order of stepping. Ending it marks it stopped and drops
 * it from the first; `sweep` clears the second later, so the indices in `stepAll` hold.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <utility>

namespace engine {

Action::Stepper Action::start(ActionRun& run) const {
    // An empty action uses no time and hands the whole slice back.
    if (!m_starter)
        return [](float seconds) { return seconds; };
    return (*m_starter)(run);
}

struct ActionList::Running {
    ActionList* list = nullptr;
    int tag = kNoTag;
    ActionRun run;
    /// Steppers refer into their recipe, which is kept here for as long as they run.
    Action action;
    Action::Stepper stepper;
};

std::vector<std::shared_ptr<ActionList::Running>>& ActionList::all() {
    static std::vector<std::shared_ptr<Running>> running;
    return running;
}

void ActionList::run(Node& node, const Action& action, int tag) {
    auto running = std::make_shared<Running>(Running{this, tag, {&node}, action, {}});
    // Started only once it is in its final place, because the stepper may refer to `run` and
    // `action` there.
    running->stepper = running->action.start(running->run);
    m_running.push_back(running);
    all().push_back(std::move(running));
}

void ActionList::stop(int tag) {
    const auto found = std::ranges::find_if(m_running, [tag](const auto& running) { return running->tag == tag; });
    if (found == m_running.end())
        return;
    (*found)->run.stopped = true;
    m_running.erase(found);
}

void ActionList::stopAll() {
    for (const auto& running : std::exchange(m_running, {}))
        running->run.stopped = true;
}

bool ActionList::has(int tag) const {
    return std::ranges::any_of(m_running, [tag](const auto& running) { return running->tag == tag; });
}

void ActionList::stepAll(float seconds) {
    // Goes by index up to the old size, since a stepper may start actions and make the vector
    // grow.
    for (std::size_t i = 0, count = all().size(); i < count; ++i) {
        Running& running = *all()[i];
        // `stopped` must be tested first: a destroyed list has stopped its actions, and `list`
        // then points nowhere.
        if (running.run.stopped || running.list->m_paused)
            continue;
        // The stepper may have stopped its own action, or removed the node.
        if (running.stepper(seconds) && !running.run.stopped) {
            running.run.stopped = true;
            std::erase_if(running.list->m_running, [](const auto& each) { return each->run.stopped; });
        }
    }
}

void ActionList::sweep() {
    std::erase_if(all(), [](const auto& running) { return running->run.stopped; });
}

void ActionList::stopEverywhere() {
    for (const auto& running : all())
        if (!running->run.stopped)
            running->list->stopAll();
}

} // namespace engine
