/*
 * Finds a method by a single string made of class, name and signature, so overloads that differ
 * only in their parameters stay apart.
 */
#include "engine/host/MethodTable.h"

namespace engine {

std::optional<HostValue> MethodTable::call(const HostMethod& method, std::span<const HostValue> arguments) const {
    const auto found = m_methods.find(keyOf(method));
    if (found == m_methods.end())
        return std::nullopt;
    return found->second(arguments);
}

std::string MethodTable::keyOf(const HostMethod& method) {
    return std::string(method.classPath).append(".").append(method.name).append(method.signature);
}

} // namespace engine
