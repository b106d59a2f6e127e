#include "Classes/mycode/StringTable.h"
#include "Classes/mycode/Tools.h"
#include "tests/support/FileContents.h"
#include "tests/support/Monkey.h"
#include "tests/support/Screens.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

struct AssetKind {
    const char* name;
    std::vector<std::string> extensions;
    /// What the log has to say.
    const char* complaint;
    /// One file in so many is damaged: a screen may cope with no pictures at all, and not with the loss of a few.
    unsigned oneIn = 1;
};

const AssetKind kKinds[] = {
    {"AllPictures", {".png", ".jpg"}, "cannot decode"},
    {"HalfOfThePictures", {".png", ".jpg"}, "cannot decode", 2},
    {"SomePictures", {".png", ".jpg"}, "cannot decode", 8},
    {"PropertyLists", {".plist"}, "is not a property list"},
    {"BitmapFonts", {".fnt"}, "is not a bitmap font"},
    {"TextFont", {".ttf"}, "cannot open the font"},
    {"Sounds", {".wav", ".mp3"}, "cannot play"},
    {"StringTable", {".xml"}, "is not a string table"},
};

enum class Damage { Truncated, Garbage };

class DamagedAssets : public testing::TestWithParam<std::tuple<AssetKind, Damage>> {
protected:
    static const AssetKind& kind() { return std::get<AssetKind>(GetParam()); }

    /// The files that are spared become links to the real ones.
    void copyAssetsWithDamage() {
        std::vector<fs::path> files(fs::recursive_directory_iterator(SALON_ASSET_DIR), {});
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            const fs::path copy = m_assets.path() / file.lexically_relative(SALON_ASSET_DIR);
            if (fs::is_directory(file))
                fs::create_directory(copy);
            else if (isOfKind(file) && m_random() % kind().oneIn == 0)
                writeFile(copy, damaged(readFile(file)));
            else
                fs::create_symlink(file, copy);
        }
        // The game has no font of its own, but takes one that it finds.
        if (const fs::path font = m_assets.path() / "fonts/jianti.ttf"; isOfKind(font))
            writeFile(font, damaged(readFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")));
    }

    TemporaryDirectory m_assets;

private:
    static bool isOfKind(const fs::path& file) {
        return std::ranges::count(kind().extensions, file.extension().string()) > 0;
    }

    std::string damaged(std::string contents) {
        constexpr std::size_t kHeaderBytes = 30;
        constexpr std::size_t kMostGarbage = 4096;
        if (std::get<Damage>(GetParam()) == Damage::Truncated) {
            // Every other file is cut in its header, which no decoder can make up for.
            const std::size_t limit = m_damagedFiles++ % 2 == 0 ? kHeaderBytes : contents.size();
            return contents.substr(0, m_random() % std::max<std::size_t>(limit, 1));
        }
        contents.resize(std::min(contents.size(), kMostGarbage));
        const std::size_t spared = m_damagedFiles++ % 2 == 0 ? 0 : std::min(kHeaderBytes, contents.size());
        std::generate(contents.begin() + static_cast<std::ptrdiff_t>(spared), contents.end(),
                      [this] { return static_cast<char>(m_random()); });
        return contents;
    }

    std::mt19937 m_random{static_cast<unsigned>(std::get<Damage>(GetParam()))};
    int m_damagedFiles = 0;
};

/// A sanitizer's report must not vanish with a captured log, so the log goes through a stream of its own.
class CapturedLog final {
public:
    CapturedLog() : m_original(std::exchange(stderr, std::fopen(path().c_str(), "w"))) {
        // A decoder that loops and complains would fill the disk long before the test timed out.
        constexpr rlim_t kMostBytes = 256 << 20;
        const rlimit limit{kMostBytes, kMostBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { std::fclose(std::exchange(stderr, m_original)); }

    std::string text() const {
        std::fflush(stderr);
        return readFile(path());
    }

private:
    fs::path path() const { return m_folder.path() / "log"; }

    TemporaryDirectory m_folder;
    std::FILE* m_original;
};

TEST_P(DamagedAssets, AreLoggedAndEveryScreenStillRuns) {
    constexpr float kSecondsOnEachScreen = 3;
    copyAssetsWithDamage();
    const CapturedLog log;
    Player player;
    player.setAssetRoot(m_assets.path());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::audio().openDevice());
    engine::store().setInt("YinDao", 2);
    engine::store().setInt("level", 20);
    engine::store().setInt("gold", 50000);

    player.launch();
    player.waitFor("CMainScene");
    player.scene()->add(vkt_CreateLabel(getLocalString("any text")));
    Monkey monkey(player, 1);
    for (const std::string_view screen : screenNames()) {
        player.open("empty");
        player.open(screen);
        player.screenshot();
        monkey.play(kSecondsOnEachScreen);
        if (engine::director().quitting())
            player.relaunch();
    }
    EXPECT_THAT(log.text(), testing::HasSubstr(kind().complaint));
}

std::string caseName(const testing::TestParamInfo<DamagedAssets::ParamType>& info) {
    const auto& [kind, damage] = info.param;
    return std::string(kind.name) + (damage == Damage::Truncated ? "Truncated" : "Garbage");
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Damage::Truncated, Damage::Garbage)),
                         caseName);

} // namespace
