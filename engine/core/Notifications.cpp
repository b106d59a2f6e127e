/*
 * Keeps a list of weak references to observers, which live as long as their subscriptions.
 */
#include "engine/core/Notifications.h"

#include <vector>

namespace engine {
namespace {

struct Observer {
    std::string name;
    std::function<void()> callback;
};

std::vector<std::weak_ptr<Observer>>& observers() {
    static std::vector<std::weak_ptr<Observer>> list;
    return list;
}

} // namespace

Subscription subscribe(std::string name, std::function<void()> observer) {
    std::erase_if(observers(), [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Observer>(Observer{std::move(name), std::move(observer)});
    observers().push_back(entry);
    return entry;
}

void notify(std::string_view name) {
    // Works on a copy, since a callback may subscribe and change the list. Locking keeps each
    // observer alive through its own callback, even if that drops the subscription.
    for (const auto& entry : std::vector(observers()))
        if (const auto observer = entry.lock(); observer && observer->name == name)
            observer->callback();
}

} // namespace engine
