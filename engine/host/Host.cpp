/*
 * Holds the one installed host and derives the language from its locale. The locale is asked for
 * on every call and not cached, so a change in the host's answer shows at the next call.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kTraditionalChineseCountries{"TW", "HK", "SG", "MO"};

class AbsentHost final : public Host {
public:
    std::optional<HostValue> callStatic(const HostMethod&, std::span<const HostValue>) override { return std::nullopt; }
    Locale locale() const override { return {"en", ""}; }
    void showMessageBox(std::string_view text, std::string_view title) override {
        logInfo(std::string(title) + ": " + std::string(text));
    }
};

Host* installedHost = nullptr;

} // namespace

Locale Locale::parse(std::string_view text) {
    // "zh_TW.UTF-8" is cut to "zh_TW" and then split into "zh" and "TW". Without either mark the
    // whole text stays.
    text = text.substr(0, text.find_first_of(".@"));
    const auto separator = text.find('_');
    if (separator == std::string_view::npos)
        return {std::string(text), ""};
    return {std::string(text.substr(0, separator)), std::string(text.substr(separator + 1))};
}

Host& host() {
    static AbsentHost absent;
    return installedHost ? *installedHost : absent;
}

void setHost(Host* host) {
    // Null brings the absent host back.
    installedHost = host;
}

Language currentLanguage() {
    const Locale locale = host().locale();
    // "zh" with "HK" gives traditional Chinese; with "CN" or no country it gives `Chinese`.
    if (locale.language != "zh")
        return locale.language == "en" ? Language::English : Language::Other;
    return std::ranges::count(kTraditionalChineseCountries, locale.country) > 0 ? Language::TraditionalChinese
                                                                                : Language::Chinese;
}

std::string HostText::str() const {
    // Both forms of Chinese share one text, and every other language gets the English one.
    return std::string(host().locale().language == "zh" ? chinese : english);
}

} // namespace engine
