/*
 * Builds the pieces that the shop's dialogs share, each a thin wrapper that registers a painter
 * with the Studio. Boards go out as one picture for all languages, while titles, messages and
 * captions are registered as localized ones. The painters capture their arguments by value because
 * they may run after the call has ended.
 */
#include "art/shop/Boards.h"

#include <algorithm>

namespace art {
namespace {

constexpr Lettering kCaptionLettering{.edge = kPlum.lighter(0.08)};

} // namespace

Box drawBoard(Canvas& c, const Board& board) {
    // On a canvas 480 high, 198 above and 240 below put the board from y 42 to 480, across the
    // full width.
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
        // Sign and word stand together in the middle, as near each other whether the word is short or long.
        constexpr double kSign = 44;
        constexpr double kGap = 12;
        Lettering style = kCaptionLettering;
        style.align = Align::Left;
        const Box room{kSign + kGap, 2, c.width() - kSign - kGap, 46};
        // Measures the word first, so that sign, gap and word can be centred as one group. With
        // ink 60 wide, `left` is (108 - 60) / 2 = 24: the sign starts at 24, the word at 80, and
        // 24 stay free on the right. The maximum keeps the sign on the canvas when the word is too
        // wide.
        const Box ink = letteringBounds(c, caption, room, style);
        const double left = std::max(0.0, (c.width() - kSign - kGap - ink.w) / 2);
        sign(c, symbol, {left, 3, kSign, kSign}, kBerry, kLemon);
        // Subtracting `ink.x` cancels any space before the first letter, so the visible gap is
        // exactly `kGap`.
        lettering(c, caption, room.moved(left + kSign + kGap - ink.x, 0), style);
    });
}

} // namespace art
