#pragma once

#include "art/core/Text.h"

#include <map>
#include <set>
#include <string>

namespace art {

/// Runs later and on any thread, so it captures by value.
using Painter = std::function<void(Canvas&)>;

class Output;

/// The making of one asset, or of a few that belong together.
struct Job {
    std::set<std::string> families;
    std::vector<std::string> names; ///< Of its files and frames.
    std::function<void(Output&)> run;
};

/// Where a family says which assets it makes. Names are paths inside the asset folder.
class Studio final {
public:
    /// A PNG file, or a JPEG if it is named so.
    void picture(const std::string& name, int width, int height, const Painter& painter);
    /// The picture of what lies in `area` of a larger drawing.
    void cutout(const std::string& name, Box area, const Painter& painter);
    /// A picture with words: made in `english/` and `chinese/`, or for "minigame/x" in `minigame/english/x`...
    void localized(const std::string& name, int width, int height, const Painter& painter);
    /// A frame of `<sheet>.plist` and `<sheet>.png`. Several families may add to one sheet.
    void frame(const std::string& sheet, const std::string& name, int width, int height, const Painter& painter);
    /// A strip of equal cells, one for each character of `cells` (UTF-8).
    void digits(const std::string& name, std::string_view cells, int cellWidth, int cellHeight, const Lettering& style);
    /// `<name>.fnt` and `<name>.png` for the ASCII `characters`.
    void font(const std::string& name, const std::string& characters, int lineHeight, const Lettering& style);
    /// Any other file.
    void file(const std::string& name, const std::function<std::string()>& contents);
    /// A picture that goes only among the contact sheets, to try several assets together.
    void preview(const std::string& name, int width, int height, const Painter& painter);

    /// Asks every family. Throws if two of them make one name.
    static std::vector<Job> allJobs();

private:
    struct Frame {
        std::string family;
        std::string name;
        int width;
        int height;
        Painter painter;
    };

    void add(std::vector<std::string> names, std::function<void(Output&)> run);
    void addPicture(const std::string& name, int width, int height, Language language, const Painter& painter);
    void addSheet(const std::string& sheet, std::vector<Frame> frames);

    std::string m_family;
    std::vector<Job> m_jobs;
    std::map<std::string, std::vector<Frame>> m_sheets;
};

/// Each source file that makes assets defines one: `const Assets kAssets(addTools);`.
/// Its family is the folder that the file lies in.
class Assets final {
public:
    using Adder = void (*)(Studio&);

    explicit Assets(Adder adder, const char* file = __builtin_FILE()) noexcept;

private:
    friend class Studio;

    static inline const Assets* s_last = nullptr;
    const Assets* m_previous;
    Adder m_adder;
    const char* m_file;
};

/// `numbered("hair/top_#_#.png", 2, 5)` is "hair/top_2_5.png".
template <typename... Numbers>
std::string numbered(std::string pattern, Numbers... numbers) {
    (pattern.replace(pattern.find('#'), 1, std::to_string(numbers)), ...);
    return pattern;
}

} // namespace art
