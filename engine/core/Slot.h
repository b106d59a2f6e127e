#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

/// A stored callable that may take the argument or ignore it. Calling an empty slot does nothing, and the callable
/// may empty or replace the slot it runs from.
template <class Arg>
class Slot {
public:
    Slot() = default;
    Slot(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Slot> && (std::invocable<F&, Arg> || std::invocable<F&>)) Slot(F callable) {
        if constexpr (std::is_class_v<F> && requires { callable.operator bool(); }) {
            if (!callable)
                return;
        }
        if constexpr (std::invocable<F&, Arg>)
            m_callable = std::make_shared<Callable>(std::move(callable));
        else
            m_callable = std::make_shared<Callable>([inner = std::move(callable)](Arg) mutable { inner(); });
    }

    void operator()(Arg argument = {}) const {
        if (const auto held = m_callable)
            (*held)(argument);
    }
    explicit operator bool() const { return m_callable != nullptr; }

private:
    using Callable = std::function<void(Arg)>;
    std::shared_ptr<Callable> m_callable;
};

class Node;

/// Made from `[] {}` or `[](Node* sender) {}`. Run it directly, with or without a node, or through `act::call`.
using Callback = Slot<Node*>;

} // namespace engine
