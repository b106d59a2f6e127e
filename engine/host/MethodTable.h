/*
 * Stores C++ functions under JNI-style keys and calls them with untyped arguments. `add` lets
 * `std::function` deduce the types, `addTyped` derives the key from them and wraps the function,
 * and `invoke` unpacks the values back into typed arguments. A caller's signature selects the
 * wrapper, so the values it passes must match that signature.
 */
#pragma once

#include "engine/host/Host.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

/// The JNI signature of a method with these C++ types, such as "(Ljava/lang/String;I)V".
template <typename Result, typename... Arguments>
std::string jniSignature() {
    const auto code = []<typename T>(std::type_identity<T>) {
        if constexpr (std::is_void_v<T>)
            return "V";
        else if constexpr (std::is_same_v<T, bool>)
            return "Z";
        else if constexpr (std::is_same_v<T, int>)
            return "I";
        else if constexpr (std::is_same_v<T, float>)
            return "F";
        else
            return "Ljava/lang/String;";
    };
    // Decaying makes a `const std::string&` parameter count as `std::string`. The fold appends the
    // codes in parameter order.
    return (std::string("(") + ... + code(std::type_identity<std::decay_t<Arguments>>{})) + ")" +
           code(std::type_identity<Result>{});
}

/// The static methods of a host that is written in C++. A function's own types give its signature.
class MethodTable final {
public:
    template <typename Function>
    void add(std::string_view classPath, std::string_view name, Function function) {
        // The deduction needs a callable with one plain call operator, so a generic lambda does
        // not compile here.
        addTyped(classPath, name, std::function(std::move(function)));
    }

    /// Nothing when no method has this class, name and signature.
    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) const;

private:
    using Method = std::function<HostValue(std::span<const HostValue>)>;

    static std::string keyOf(const HostMethod& method);

    template <typename Result, typename... Arguments>
    void addTyped(std::string_view classPath, std::string_view name, std::function<Result(Arguments...)> function) {
        // Adding the same class, name and signature again replaces the earlier function.
        m_methods[keyOf({classPath, name, jniSignature<Result, Arguments...>()})] =
            [function = std::move(function)](std::span<const HostValue> values) {
                return invoke(function, values, std::index_sequence_for<Arguments...>{});
            };
    }

    template <typename Result, typename... Arguments, std::size_t... Index>
    static HostValue invoke(const std::function<Result(Arguments...)>& function,
                            [[maybe_unused]] std::span<const HostValue> values, std::index_sequence<Index...>) {
        // A void call has no value to convert, so `{}` supplies the `std::monostate`.
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Arguments>>(values[Index])...);
            return {};
        } else {
            // `std::get` converts nothing: an int given for a float parameter throws. The span
            // must hold at least one value per parameter.
            return function(std::get<std::decay_t<Arguments>>(values[Index])...);
        }
    }

    std::map<std::string, Method> m_methods;
};

} // namespace engine
