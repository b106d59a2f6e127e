#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Observing lasts as long as this is kept. A node has `Node::observe` instead.
using Subscription = std::shared_ptr<void>;

[[nodiscard]] Subscription subscribe(std::string name, std::function<void()> observer);

/// Runs the observers of `name` at once, in the order they subscribed.
void notify(std::string_view name);

} // namespace engine
