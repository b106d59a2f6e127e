#include "art/shop/Boards.h"

namespace art {
namespace {

constexpr Lettering kCaptionLettering{.edge = kPlum.lighter(0.08)};

} // namespace

Box drawBoard(Canvas& c, const Board& board) {
    return panel(c, {0, c.center().y - board.above, c.width(), board.above + board.below}, board.frame);
}

void addBoard(Studio& studio, const std::string& name, const Board& board) {
    studio.picture(name, board.width, board.height, [board](Canvas& c) { drawBoard(c, board); });
}

void addTitle(Studio& studio, const std::string& name, Caption title, Color color) {
    studio.localized(name, 430, 112, [=](Canvas& c) { ribbon(c, c.box(), title, color); });
}

void addMessage(Studio& studio, const std::string& name, Caption message, int width, int height) {
    studio.localized(name, width, height, [=](Canvas& c) { label(c, message, c.box().inset(3)); });
}

void addButtonCaption(Studio& studio, const std::string& name, Caption caption) {
    studio.localized(name, 156, 58,
                     [=](Canvas& c) { lettering(c, caption, c.box().inset(0, 4).moved(0, -4), kCaptionLettering); });
}

void addButtonCaption(Studio& studio, const std::string& name, Sign symbol, Caption caption) {
    studio.localized(name, 164, 58, [=](Canvas& c) {
        sign(c, symbol, {0, 3, 44, 44}, kBerry, kLemon);
        lettering(c, caption, {48, 2, 114, 46}, kCaptionLettering);
    });
}

} // namespace art
