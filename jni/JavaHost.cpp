/*
 * Calls static Java methods named by class, method and signature, converting the arguments to JNI
 * values and the result back. An empty optional means that the method could not be reached, while
 * a method that threw yields a default value. Message boxes take the same route and fall back to
 * the log.
 */
#include "jni/JavaHost.h"

#include "engine/core/Log.h"
#include "jni/JavaStrings.h"

#include <array>
#include <vector>

using engine::HostValue;

namespace {

constexpr engine::HostMethod kMessageBox{"hairsalon/Engine", "showMessageBox",
                                         "(Ljava/lang/String;Ljava/lang/String;)V"};

jvalue toJava(JNIEnv* env, const HostValue& value) {
    // A jvalue is a union, so the alternative held by each argument must match the type that the
    // signature declares at that place.
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value))
        converted.z = *flag ? JNI_TRUE : JNI_FALSE;
    else if (const auto* integer = std::get_if<int>(&value))
        converted.i = *integer;
    else if (const auto* real = std::get_if<float>(&value))
        converted.f = *real;
    else if (const auto* text = std::get_if<std::string>(&value))
        converted.l = toJavaString(env, *text);
    return converted;
}

/// `resultCode` is the last character of the method's signature.
HostValue invoke(JNIEnv* env, jclass owner, jmethodID method, char resultCode, const jvalue* arguments) {
    // `(I)Z` selects the boolean call. A String result ends in a semicolon and so reaches the
    // default branch.
    switch (resultCode) {
    case 'V':
        env->CallStaticVoidMethodA(owner, method, arguments);
        return {};
    case 'Z':
        return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    case 'I':
        return env->CallStaticIntMethodA(owner, method, arguments);
    case 'F':
        return env->CallStaticFloatMethodA(owner, method, arguments);
    default:
        auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
        // An exception must not be pending while the string is converted; it is left for
        // `callStatic` to clear.
        return env->ExceptionCheck() ? std::string() : fromJavaString(env, text);
    }
}

} // namespace

std::optional<HostValue> JavaHost::callStatic(const engine::HostMethod& method, std::span<const HostValue> arguments) {
    JNIEnv* env = nullptr;
    // This fails on a thread that is not attached to the Java machine.
    if (m_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;
    const LocalFrame frame(env);

    // JNI needs terminated strings, hence the copies. A missing class leaves an exception pending,
    // so no method is looked up on it.
    jclass owner = env->FindClass(std::string(method.classPath).c_str());
    jmethodID found =
        owner ? env->GetStaticMethodID(owner, std::string(method.name).c_str(), std::string(method.signature).c_str())
              : nullptr;
    if (!found) {
        // A failed lookup would otherwise throw in Java later.
        env->ExceptionClear();
        return std::nullopt;
    }

    std::vector<jvalue> converted;
    for (const HostValue& argument : arguments)
        converted.push_back(toJava(env, argument));
    HostValue result = invoke(env, owner, found, method.signature.back(), converted.data());
    // After an exception the returned value means nothing and is replaced.
    return clearException(env) ? HostValue() : std::move(result);
}

void JavaHost::showMessageBox(std::string_view text, std::string_view title) {
    if (!callStatic(kMessageBox, std::array<HostValue, 2>{std::string(text), std::string(title)}))
        engine::logError(std::string(title).append(": ").append(text));
}
