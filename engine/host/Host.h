#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// An argument or result of a host method; `std::monostate` is the result of a void one.
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A static method of the host, named as JNI names it.
struct HostMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};

struct Locale {
    std::string language; ///< such as "zh"
    std::string country;  ///< such as "TW"; may be empty

    /// Reads the form "zh_TW.UTF-8@modifier", in which all but the language is optional.
    static Locale parse(std::string_view text);
};

enum class Language { English = 0, Chinese = 1, Other = 2, TraditionalChinese = 21 };

/// The application that runs the game. All calls are made on the game's thread.
class Host {
public:
    virtual ~Host() = default;

    /// Looks the method up and calls it. Nothing when the host has no such method.
    virtual std::optional<HostValue> callStatic(const HostMethod& method, std::span<const HostValue> arguments) = 0;
    virtual Locale locale() const = 0;
    /// Must not wait for the player.
    virtual void showMessageBox(std::string_view text, std::string_view title) = 0;
    /// Called before each step of the game: the moment for reports that the host has kept for later.
    virtual void step() {}
};

/// The installed host; without one, an English-speaking host that has no methods.
Host& host();
/// The caller keeps the host alive until it installs another, or null.
void setHost(Host* host);

Language currentLanguage();

/// One of a host's own texts, which are not in the game's string table.
struct HostText {
    std::string_view english;
    std::string_view chinese;

    /// In the current language.
    std::string str() const;
};

} // namespace engine
