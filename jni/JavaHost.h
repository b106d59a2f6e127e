#pragma once

#include "engine/host/Host.h"

#include <jni.h>

/// A host that is a Java application: its static methods are looked up and called through JNI.
class JavaHost final : public engine::Host {
public:
    JavaHost(JavaVM* machine, engine::Locale locale) : m_machine(machine), m_locale(std::move(locale)) {}

    std::optional<engine::HostValue> callStatic(const engine::HostMethod& method,
                                                std::span<const engine::HostValue> arguments) override;
    engine::Locale locale() const override { return m_locale; }
    void showMessageBox(std::string_view text, std::string_view title) override;

private:
    JavaVM* m_machine;
    engine::Locale m_locale;
};
