#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// JNI's own string functions speak a variant of UTF-8 that garbles characters beyond the basic plane,
// so these let Java's String class do the converting.

/// A new local reference.
jstring toJavaString(JNIEnv* env, std::string_view utf8);
/// Empty for null.
std::string fromJavaString(JNIEnv* env, jstring text);

/// Frees every local reference made during its life.
class LocalFrame final {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { env->PushLocalFrame(kCapacity); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 16;
    JNIEnv* m_env;
};

/// Logs and clears a pending exception. True when there was one.
bool clearException(JNIEnv* env);
