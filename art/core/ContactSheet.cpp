/*
 * Lays pictures out on pages in their given order, shrunk where they are too large, with name and
 * size below. Cells are gathered first and drawn together once the page is full, so that a page
 * can be made just as tall as they need.
 */
#include "art/core/ContactSheet.h"

#include "art/core/Packing.h"
#include "art/core/Shapes.h"
#include "art/core/Text.h"

namespace art {
namespace {

constexpr int kPageWidth = 1560;
constexpr int kPageHeight = 1300;
constexpr int kGap = 8;
constexpr int kNameHeight = 28;
constexpr int kNarrowestCell = 104;
constexpr double kLargestSide = 620;

struct Hung {
    // Points into the caller's vector, which has to stay unchanged until the page is drawn.
    const Exhibit* exhibit;
    Box place;
};

Canvas drawPage(const std::vector<Hung>& hung) {
    double height = 0;
    for (const Hung& item : hung)
        height = std::max(height, item.place.bottom() + kNameHeight + kGap);
    Canvas page(kPageWidth, static_cast<int>(height));
    page.paint(rgb(0x4A4458));
    for (const auto& [exhibit, place] : hung) {
        page.fill(rect(place), rgb(0xB9B2C8));
        page.pattern(rect(place), {32, 16}, [&] { page.fill(rect({0, 0, 16, 16}), rgb(0xAEA6BF)); });
        page.draw(exhibit->picture, place);
        // Two lines of 12, the second 13 lower, end 27 below the picture, within the 28 kept for
        // names.
        const Box nameBox{place.x, place.bottom() + 2, std::max<double>(place.w, kNarrowestCell), 12};
        label(page, exhibit->name, nameBox, kWhite, Align::Left);
        label(page, std::to_string(exhibit->picture.width()) + " x " + std::to_string(exhibit->picture.height()),
              nameBox.moved(0, 13), kLavender, Align::Left);
    }
    return page;
}

} // namespace

std::vector<Canvas> contactSheets(const std::vector<Exhibit>& exhibits) {
    std::vector<Canvas> pages;
    std::vector<Hung> hung;
    Shelves shelves(kPageWidth, kGap);
    for (const Exhibit& exhibit : exhibits) {
        const Box full = exhibit.picture.box();
        // Shrinks but never enlarges. The width limit is 775, so 1550 by 620 is halved.
        const double scale = std::min({1.0, kLargestSide / full.h, 1.25 * kLargestSide / full.w});
        const auto placeCell = [&] {
            return shelves.place(std::max(static_cast<int>(full.w * scale), kNarrowestCell),
                                 static_cast<int>(full.h * scale) + kNameHeight);
        };
        Box cell = placeCell();
        // The cell belongs on the next page: draw this one, start fresh shelves and place it
        // again.
        if (cell.bottom() > kPageHeight) {
            pages.push_back(drawPage(hung));
            hung.clear();
            shelves = Shelves(kPageWidth, kGap);
            cell = placeCell();
        }
        hung.push_back({&exhibit, {cell.x, cell.y, full.w * scale, full.h * scale}});
    }
    pages.push_back(drawPage(hung));
    return pages;
}

} // namespace art
