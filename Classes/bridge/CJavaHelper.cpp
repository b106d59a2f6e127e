#include "Classes/bridge/CJavaHelper.h"

#include "Classes/bridge/HostCall.h"

namespace {

template <typename... Arguments>
void callOrComplain(std::string_view classPath, std::string_view name, const Arguments&... arguments) {
    if (!tryHostMethod<void>(classPath, name, arguments...))
        engine::host().showMessageBox("function not exist!", name);
}

} // namespace

void CJavaHelper::callStaticVoidVoidFunction(std::string_view name) const {
    callHostMethod(m_classPath, name);
}

bool CJavaHelper::callStaticBoolVoidFunction(std::string_view name) const {
    return callHostMethod<bool>(m_classPath, name);
}

int CJavaHelper::callStaticIntVoidFunction(std::string_view name) const {
    return callHostMethod<int>(m_classPath, name);
}

float CJavaHelper::callStaticFloatVoidFunction(std::string_view name) const {
    return callHostMethod<float>(m_classPath, name);
}

std::string CJavaHelper::callStaticStringVoidFunction(std::string_view name) const {
    return callHostMethod<std::string>(m_classPath, name);
}

void CJavaHelper::callStaticVoidBoolFunction(std::string_view name, bool flag) const {
    callHostMethod(m_classPath, name, flag);
}

void CJavaHelper::callStaticVoidIntFunction(std::string_view name, int number) const {
    callOrComplain(m_classPath, name, number);
}

void CJavaHelper::callStaticVoidStringFunction(std::string_view name, const std::string& text) const {
    callHostMethod(m_classPath, name, text);
}

void CJavaHelper::callStaticVoidString_IntFunction(std::string_view name, const std::string& text, int number) const {
    callOrComplain(m_classPath, name, text, number);
}

std::string CJavaHelper::callStaticString_StringFunction(std::string_view name, const std::string& text) const {
    return callHostMethod<std::string>(m_classPath, name, text);
}

void CJavaHelper::callStaticVoidString3Function(std::string_view name, const std::string& first,
                                                const std::string& second, const std::string& third) const {
    callHostMethod(m_classPath, name, first, second, third);
}
