/*
 * Carries text between C++ and Java as byte arrays, which Java's String class encodes and decodes
 * as UTF-8. JNI's own string functions use a modified UTF-8 that differs for zero characters and
 * those beyond the basic plane.
 */
#include "jni/JavaStrings.h"

namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kEncoding = "UTF-8";
/// The bytes, the class, the encoding's name and the string.
constexpr jint kReferencesPerString = 4;

} // namespace

// Prints and clears a pending exception and tells whether there was one; few JNI calls are allowed
// while one is pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

jstring toJavaString(JNIEnv* env, std::string_view utf8) {
    env->PushLocalFrame(kReferencesPerString);
    const auto length = static_cast<jsize>(utf8.size());
    jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    jclass stringClass = env->FindClass(kStringClass);
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject text = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF(kEncoding));
    clearException(env);
    // Popping frees the helper references and returns one to the text that is valid for the
    // caller, or null if construction failed.
    return static_cast<jstring>(env->PopLocalFrame(text));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kEncoding)));
    if (clearException(env))
        return {};
    // The length counts bytes, not characters: "é" needs two.
    std::string utf8(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}
