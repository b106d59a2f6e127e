#pragma once

#include "Classes/mycode/Singleton.h"

#include <string>
#include <string_view>

/// Calls the static methods of the host's service class, one helper for each signature.
/// A missing method answers false, zero or an empty string; where noted, it also shows a message box.
class CJavaHelper final : public CSingleton<CJavaHelper> {
public:
    const std::string& getClassPath() const { return m_classPath; }
    void setClassPath(std::string_view classPath) { m_classPath = classPath; }

    void callStaticVoidVoidFunction(std::string_view name) const;
    bool callStaticBoolVoidFunction(std::string_view name) const;
    int callStaticIntVoidFunction(std::string_view name) const;
    float callStaticFloatVoidFunction(std::string_view name) const;
    std::string callStaticStringVoidFunction(std::string_view name) const;
    void callStaticVoidBoolFunction(std::string_view name, bool flag) const;
    /// Shows the message box when the method is missing.
    void callStaticVoidIntFunction(std::string_view name, int number) const;
    void callStaticVoidStringFunction(std::string_view name, const std::string& text) const;
    /// Shows the message box when the method is missing.
    void callStaticVoidString_IntFunction(std::string_view name, const std::string& text, int number) const;
    std::string callStaticString_StringFunction(std::string_view name, const std::string& text) const;
    void callStaticVoidString3Function(std::string_view name, const std::string& first, const std::string& second,
                                       const std::string& third) const;

private:
    std::string m_classPath;
};
