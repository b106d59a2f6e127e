/*
 * Turns the families' requests into a list of jobs that paint and save assets later. Assets
 * objects link themselves into a list during program start, and allJobs() walks it, letting each
 * one add its requests to a single Studio. Most requests become a job at once, but sheet frames
 * are gathered first, since several families may share a sheet, and are packed after all have been
 * asked. Names are then checked for duplicates before the jobs are handed over.
 */
#include "art/core/Studio.h"

#include "art/core/Output.h"
#include "art/core/Packing.h"
#include "art/core/Plist.h"
#include "art/core/Shapes.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace art {
namespace {

constexpr int kSheetWidth = 2048;
constexpr int kSheetPadding = 4;

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename();
}

Canvas painted(int width, int height, const Painter& painter, Language language = Language::English) {
    Canvas canvas(width, height, language);
    painter(canvas);
    canvas.check();
    return canvas;
}

// As a share of the font size, with a little to spare. Callers count it twice, once for each side.
double borderOf(const Lettering& style) {
    return style.edgeWidth + style.halo + 0.03;
}

/// Centred on the origin's x. The one stands on a foot, or it would leave gaps in a number.
Path cellGlyph(std::string_view character, double fontSize) {
    const Path glyph = textOutline(character, fontSize).path;
    const Box ink = glyph.bounds();
    if (character != "1")
        return glyph.moved(-ink.center().x, 0);
    const double stem = fontSize * 0.125;
    // With a font size of 80 the stem is 10: the ink's right edge goes to x = 6, which sets the
    // upright over a foot reaching from -17.5 to 17.5.
    return glyph.moved(stem * 0.6 - ink.right(), 0) + capsule({-stem * 1.75, -stem, stem * 3.5, stem});
}

void drawDigits(Canvas& c, const std::string& cells, int cellWidth, const Lettering& style) {
    constexpr double kWidestStretch = 1.2;
    const double border = 2 * borderOf(style);
    // The largest size that fits the cell both ways, borders included. With a border total of 0.2,
    // a height of 100 allows 100, and a cell 32 wide allows only 50.
    const double fontSize = std::min(c.height() / (0.8 + border), (cellWidth - 1) / (0.42 + border));
    const double room = cellWidth - 1.5 - 2 * (style.edgeWidth + style.halo) * fontSize;
    double x = cellWidth / 2.0;
    // Steps by whole UTF-8 characters, not bytes, so that each character gets one cell, as the
    // width set in digits() expects.
    for (const char* cell = cells.c_str(); *cell != 0; cell = g_utf8_next_char(cell), x += cellWidth) {
        const Path glyph = cellGlyph({cell, g_utf8_next_char(cell)}, fontSize);
        // Wide glyphs are squeezed into the cell and narrow ones widened by at most a fifth. The
        // minimum of 1 avoids dividing by zero for a glyph without ink.
        const Path fitted = glyph.stretched(std::min(kWidestStretch, room / std::max(glyph.bounds().w, 1.0)), 1);
        candy(c, fitted.moved(x, c.height() / 2.0 + fontSize * 0.34), fontSize, style);
    }
}

void makeFont(Output& output, const std::string& name, const std::string& characters, int lineHeight,
              const Lettering& style) {
    const double fontSize = lineHeight / (1 + 2 * borderOf(style));
    const int border = static_cast<int>(std::ceil(fontSize * borderOf(style))) + 1;
    const int base = static_cast<int>(border + fontSize * 0.78);
    std::ostringstream description;
    description << "common lineHeight=" << lineHeight << " base=" << base << "\npage id=0 file=\"" << fileName(name)
                << ".png\"\n";
    // Places all glyphs before painting any, because the page's size is known only when the last
    // one has its cell.
    Shelves shelves(kSheetWidth, kSheetPadding);
    std::vector<Path> glyphs;
    for (const char character : characters) {
        const auto [path, advance] = textOutline({&character, 1}, fontSize);
        const Box cell = shelves.place(static_cast<int>(advance) + 2 * border, lineHeight + 2);
        glyphs.push_back(path.moved(cell.x + border, cell.y + base));
        description << "char id=" << static_cast<int>(character) << " x=" << cell.x << " y=" << cell.y
                    << " width=" << cell.w << " height=" << cell.h << " xoffset=" << -border / 2
                    << " yoffset=0 xadvance=" << static_cast<int>(advance) + border << '\n';
    }
    Canvas page(shelves.usedWidth(), shelves.usedHeight());
    for (const Path& glyph : glyphs)
        candy(page, glyph, fontSize, style);
    output.save(name + ".png", page);
    output.show(name + ".png", page);
    output.save(name + ".fnt", description.str());
}

} // namespace

// Puts this object at the head of the list. s_last is a constant-initialized null, so it is ready
// before any such constructor runs, whichever source file comes first. The object must live as
// long as the list is used.
Assets::Assets(Adder adder, const char* file) noexcept : m_previous(s_last), m_adder(adder), m_file(file) {
    s_last = this;
}

void Studio::add(std::vector<std::string> names, std::function<void(Output&)> run) {
    // Records the family being asked at this moment, so it must be set before the family's
    // function is called.
    m_jobs.push_back({{m_family}, std::move(names), std::move(run)});
}

void Studio::addPicture(const std::string& name, int width, int height, Language language, const Painter& painter) {
    // Copies what it needs. Using a member here would capture `this`, and the Studio is gone by
    // the time the job runs.
    add({name}, [=](Output& output) {
        const Canvas canvas = painted(width, height, painter, language);
        output.save(name, canvas);
        output.show(name, canvas);
    });
}

void Studio::picture(const std::string& name, int width, int height, const Painter& painter) {
    addPicture(name, width, height, Language::English, painter);
}

void Studio::cutout(const std::string& name, Box area, const Painter& painter) {
    picture(name, static_cast<int>(area.w), static_cast<int>(area.h), [=](Canvas& c) {
        // Shifts the drawing so that the area's corner lands on the picture's origin. For an area
        // at (30, 40) the offset is (-30, -40).
        c.at({-area.x, -area.y}, [&] { painter(c); });
    });
}

void Studio::localized(const std::string& name, int width, int height, const Painter& painter) {
    // Keeps the minigame folder in front of the language: "minigame/title.png" becomes
    // "minigame/english/title.png", while "title.png" becomes "english/title.png".
    const std::string root = name.starts_with("minigame/") ? "minigame/" : "";
    addPicture(root + "english/" + name.substr(root.size()), width, height, Language::English, painter);
    addPicture(root + "chinese/" + name.substr(root.size()), width, height, Language::Chinese, painter);
}

void Studio::frame(const std::string& sheet, const std::string& name, int width, int height, const Painter& painter) {
    m_sheets[sheet].push_back({m_family, name, width, height, painter});
}

void Studio::digits(const std::string& name, std::string_view cells, int cellWidth, int cellHeight,
                    const Lettering& style) {
    // The job outlives the caller's view, so it needs its own copy of the text.
    const std::string text(cells);
    picture(name, cellWidth * static_cast<int>(g_utf8_strlen(text.c_str(), -1)), cellHeight,
            [=](Canvas& c) { drawDigits(c, text, cellWidth, style); });
}

void Studio::font(const std::string& name, const std::string& characters, int lineHeight, const Lettering& style) {
    add({name + ".fnt", name + ".png"}, [=](Output& output) { makeFont(output, name, characters, lineHeight, style); });
}

void Studio::file(const std::string& name, const std::function<std::string()>& contents) {
    add({name}, [=](Output& output) {
        // The contents are produced only if they will be saved, yet the name is claimed either
        // way.
        if (output.savesAssets())
            output.save(name, contents());
    });
}

void Studio::preview(const std::string& name, int width, int height, const Painter& painter) {
    // The prefix keeps a preview from clashing with an asset of the same name.
    add({"preview " + name}, [=](Output& output) {
        if (output.savesContactSheets())
            output.savePreview(name, painted(width, height, painter));
    });
}

void Studio::addSheet(const std::string& sheet, std::vector<Frame> frames) {
    // Tallest first, so that frames of like height share a shelf and waste less room. Sorting ties
    // by name keeps the layout independent of the order in which families were asked.
    std::ranges::sort(frames, {}, [](const Frame& frame) { return std::pair(-frame.height, frame.name); });
    Job job{.names = {sheet + ".plist", sheet + ".png"}};
    Shelves shelves(kSheetWidth, kSheetPadding);
    std::vector<Box> places;
    for (const Frame& frame : frames) {
        job.families.insert(frame.family);
        // Including the sheet lets two sheets each have a frame of the same name, while a repeat
        // within one sheet is still caught.
        job.names.push_back(sheet + ':' + frame.name);
        places.push_back(shelves.place(frame.width, frame.height));
    }
    // Positions are settled already and only the painting waits. frames and places are matched by
    // index, so neither may be reordered alone.
    job.run = [=](Output& output) {
        Canvas page(shelves.usedWidth(), shelves.usedHeight());
        Plist entries;
        for (size_t i = 0; i < frames.size(); ++i) {
            const Canvas canvas = painted(frames[i].width, frames[i].height, frames[i].painter);
            page.draw(canvas, places[i]);
            output.show(frames[i].name, canvas);
            Plist entry;
            entry.add("x", static_cast<int>(places[i].x));
            entry.add("y", static_cast<int>(places[i].y));
            entry.add("width", canvas.width());
            entry.add("height", canvas.height());
            entries.add(frames[i].name, entry);
        }
        Plist description;
        description.add("texture", fileName(sheet) + ".png");
        description.add("frames", entries);
        output.save(sheet + ".png", page);
        output.save(sheet + ".plist", description.document());
    };
    m_jobs.push_back(std::move(job));
}

std::vector<Job> Studio::allJobs() {
    Studio studio;
    for (const Assets* assets = Assets::s_last; assets != nullptr; assets = assets->m_previous) {
        // The family is the name of the folder directly above the source file: "art/hair/tops.cpp"
        // gives "hair".
        studio.m_family = std::filesystem::path(assets->m_file).parent_path().filename();
        assets->m_adder(studio);
    }
    // Has to follow the loop above, or frames from families not yet asked would be left out of
    // their sheet.
    for (const auto& [sheet, frames] : studio.m_sheets)
        studio.addSheet(sheet, frames);

    std::map<std::string, std::string> makers;
    for (const Job& job : studio.m_jobs)
        for (const std::string& name : job.names)
            if (const auto [first, isNew] = makers.emplace(name, *job.families.begin()); !isNew)
                throw std::runtime_error(name + " is made twice, in " + first->second + " and in " +
                                         *job.families.begin());
    // A member of a local object isn't moved on return by itself, and without the move the whole
    // list would be copied.
    return std::move(studio.m_jobs);
}

} // namespace art
