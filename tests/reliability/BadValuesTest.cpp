#include "tests/support/Monkey.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <regex>

namespace {

using engine::store;
using engine::StoredValue;
using engine::StoredValues;

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

/// An unlock list in which every other item is bought.
std::string halfBought(int length) {
    return repeated("1,0,", length).substr(0, 2 * static_cast<std::size_t>(length));
}

constexpr int kTomorrow = 1'741'500'000;
const std::string kLook = "2/2/2/2/2/0/0/0/0/0/1/1/1/1/1/" + repeated("72/18/162/", 5) +
                          "3/0/255/255/255/2/0/1/72/18/162/0/0/1/1/0/0/1/1/2/2/3/3/2/2/2/2/2/2/2/2/0/0/0/0" +
                          repeated("/255", 21);

// clang-format off
/// A player in the middle of the game, with every key of docs/stored-keys.md, and one of each numbered family.
const StoredValues kSoundStore{
    {"gold", 4321}, {"Zuanshi", 77}, {"level", 12}, {"m_expValue", 18000}, {"levelUmeng", 12}, {"YinDao", 2},
    {"chushi", 2}, {"CreatTj", 1}, {"gx6", 2}, {"gx6Lv", 1}, {"BanBen", 17}, {"GengXin", 0}, {"NewGengXin", 0},
    {"gouMai", 3}, {"createFx", 1}, {"FxCurrent", 0}, {"curExpPropNum", 2}, {"curCoinPropNum", 2},
    {"refrenchRolePropNum", 3}, {"bestScore_1", 9}, {"littlegame_1_best", 9}, {"addGold", 18},

    {"toolUnlockInfo_5", 1}, {"bianziUnlockInfo_2", 1}, {"colorUnlockInfo_3", 1}, {"shipinUnlockNum_4", 1},
    {"shipinUnlockInfo_4", 1},

    {"kongSg", 4}, {"createSg", 2}, {"createSgTj", 0}, {"sgNumTj4", 1},
    {"sgNum1", 4}, {"sgNumUser1", 4}, {"sgNumColor1", 12}, {"sgNumHb1", -20},
    {"sgNum2", 6}, {"sgNumUser2", 6}, {"sgNumColor2", 20}, {"sgNumHb2", 30},

    {"refrenchRewardTimeRw", "2025_3_7"}, {"SongSg", 1}, {"ShipingNum", 0}, {"XinTao", 2}, {"xinTaoTime", kTomorrow},
    {"XinTaoNum", 3}, {"XinTaoLingqu", 0}, {"login24Time", kTomorrow}, {"MfCj", 0}, {"vedioPlayTime", kTomorrow},
    {"refrenchRewardTime", kTomorrow}, {"LoginTime", kTomorrow}, {"PfCs", 2}, {"PfKy", 0}, {"PfWc", 0},

    {"enableMusic", 1}, {"enableMusicEff", 1}, {"bgValume", 1.0}, {"effectValume", 1.0}, {"EnableShake", 0},
    {"noShowAgain", 0}, {"preSaveImageFile", "gone.png"},

    {"zx", halfBought(14)}, {"gradient", halfBought(5)}, {"fxView", halfBought(12)}, {"lian", halfBought(6)},
    {"yf", halfBought(45)}, {"xz", halfBought(72)}, {"mz", halfBought(87)}, {"xsTao", halfBought(7)},
    {"saveFz0", "0,0,0,1,1,0,101,101,101,0,0,0,0,0,0,"},
    {"saveFxNew0", kLook}, {"saveFx1", kLook}, {"saveFxYs", kLook},
};
// clang-format on

/// A mark that cannot be read counts as never made, so what goes with it is recorded, or handed out, once more.
const std::map<std::string, std::vector<std::string>> kFollowers{
    {"XinTao", {"xinTaoTime"}},
    {"gx6", {"gx6Lv"}},
    {"refrenchRewardTimeRw", {"XinTaoLingqu", "refrenchRolePropNum"}},
};

enum class Fault { WrongType, Negative, Huge, Empty, Overlong, Garbled };

/// The same text with each of its numbers replaced, so that it still looks like a list, a record or a date.
std::string withNumbers(const std::string& text, const std::string& number) {
    return std::regex_replace(text, std::regex("[0-9]+"), number);
}

StoredValue spoiledText(const std::string& text, Fault fault) {
    switch (fault) {
    case Fault::WrongType:
        return 7;
    case Fault::Negative:
        return withNumbers(text, "-2147483648");
    case Fault::Huge:
        return withNumbers(text, "2147483647");
    case Fault::Empty:
        return "";
    case Fault::Overlong:
        return repeated(text, 500) + repeated("9", 100'000);
    case Fault::Garbled:
        break;
    }
    using namespace std::string_literals;
    return withNumbers(text.substr(0, text.size() / 2), "99") + "\xff\xc3%s%n\0,,//__-+1e9x,../"s;
}

/// Any text is of the wrong type for a number, so a number has only three ways to be bad.
std::optional<StoredValue> spoiled(const StoredValue& sound, Fault fault) {
    if (const auto* text = std::get_if<std::string>(&sound))
        return spoiledText(*text, fault);
    if (fault == Fault::WrongType)
        return "many";
    if (fault != Fault::Negative && fault != Fault::Huge)
        return std::nullopt;
    if (std::holds_alternative<double>(sound))
        return fault == Fault::Huge ? 1e30 : -1e30;
    return fault == Fault::Huge ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr std::pair<Fault, const char*> kFaults[] = {
    {Fault::WrongType, "WrongType"}, {Fault::Negative, "Negative"}, {Fault::Huge, "Huge"},
    {Fault::Empty, "Empty"},         {Fault::Overlong, "Overlong"}, {Fault::Garbled, "Garbled"},
};

constexpr std::pair<const char*, const char*> kModes[] = {
    {"salon", "CGameScene"},     {"salon-restyle", "CGameScene"},       {"dress-up", "ClothingSc"},
    {"color-mixing", "ColorSc"}, {"mini-games", "CMiNiGameSelectView"},
};

void startOn(Player& player, const StoredValues& values) {
    for (const auto& [key, value] : values)
        store().set(key, value);
    player.launch();
    player.waitFor("CMainScene");
}

/// A stored piece of clothing that the game does not know stays on, for a later version may know it.
void expectNoAssetMissing() {
    EXPECT_THAT(engine::files().missing(), testing::Each(testing::StartsWith("hz/yf_")));
}

using OneBadKey = testing::TestWithParam<std::string>;

TEST_P(OneBadKey, EveryModeOpensAndTheOtherKeysAreUnharmed) {
    const std::string& badKey = GetParam();
    for (const auto& [fault, faultName] : kFaults) {
        const std::optional<StoredValue> bad = spoiled(kSoundStore.at(badKey), fault);
        if (!bad)
            continue;
        SCOPED_TRACE(faultName);
        StoredValues values = kSoundStore;
        values[badKey] = *bad;
        Player player;
        startOn(player, values);
        for (const auto& [screen, scene] : kModes) {
            player.open(screen);
            player.waitFor(scene);
            player.wait(0.5f);
        }

        expectNoAssetMissing();
        for (const auto& [key, value] : kSoundStore) {
            const auto followers = kFollowers.find(badKey);
            if (key != badKey && (followers == kFollowers.end() || std::ranges::count(followers->second, key) == 0)) {
                EXPECT_EQ(store().values().at(key), value) << key;
            }
        }
    }
}

std::vector<std::string> allKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : kSoundStore)
        keys.push_back(entry.first);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(, OneBadKey, testing::ValuesIn(allKeys()), [](const auto& info) { return info.param; });

using ManyBadKeys = testing::TestWithParam<std::pair<Fault, const char*>>;

// Opening a mode does not read every key, nor reckon with it: playing does.
TEST_P(ManyBadKeys, TheGameCanStillBePlayed) {
    constexpr float kSecondsInEachMode = 40;
    StoredValues values = kSoundStore;
    for (auto& [key, value] : values) {
        // These two would keep the monkey in the tutorial, and from the tubes.
        if (key != "YinDao" && key != "createSg")
            value = spoiled(value, GetParam().first).value_or(value);
    }
    Player player;
    startOn(player, values);
    Monkey monkey(player, 1);
    monkey.play(kSecondsInEachMode);
    for (const auto& mode : kModes) {
        if (engine::director().quitting())
            player.relaunch();
        player.open(mode.first);
        monkey.play(kSecondsInEachMode);
        expectNoAssetMissing();
    }
}

INSTANTIATE_TEST_SUITE_P(, ManyBadKeys, testing::ValuesIn(kFaults), [](const auto& info) { return info.param.second; });

} // namespace
