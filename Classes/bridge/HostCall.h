#pragma once

#include "engine/host/MethodTable.h"

#include <array>
#include <string_view>
#include <type_traits>

/// Calls a static method of the host; the C++ types (bool, int, float, std::string) give its signature.
/// Nothing when the host has no such method.
template <typename Result, typename... Arguments>
std::optional<engine::HostValue> tryHostMethod(std::string_view classPath, std::string_view name,
                                               const Arguments&... arguments) {
    const std::array<engine::HostValue, sizeof...(Arguments)> values{engine::HostValue(arguments)...};
    return engine::host().callStatic({classPath, name, engine::jniSignature<Result, Arguments...>()}, values);
}

/// The same, but a missing method answers false, zero or an empty string.
template <typename Result = void, typename... Arguments>
Result callHostMethod(std::string_view classPath, std::string_view name, const Arguments&... arguments) {
    [[maybe_unused]] const auto answer = tryHostMethod<Result>(classPath, name, arguments...);
    if constexpr (!std::is_void_v<Result>) {
        const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
        return result ? *result : Result{};
    }
}
