#pragma once

#include "art/kit/Kit.h"

// The parts from which the shop's and the home menu's dialogs are put together.
namespace art {

/// A dialog's picture. Its close button is placed by fractions of the canvas, so the board itself reaches only from
/// `above` the canvas's middle to `below` it, which brings the button onto its corner.
struct Board {
    int width;
    int height;
    double above;
    double below;
    Color frame;
};

/// Returns the paper's box.
Box drawBoard(Canvas& c, const Board& board);
void addBoard(Studio& studio, const std::string& name, const Board& board);

/// The ribbon that lies across a board's top edge.
void addTitle(Studio& studio, const std::string& name, Caption title, Color color);
/// Plain words for a board's paper.
void addMessage(Studio& studio, const std::string& name, Caption message, int width, int height);
/// Words for one of the shared blank buttons.
void addButtonCaption(Studio& studio, const std::string& name, Caption caption);
/// The same behind a sign, for a child who cannot read yet.
void addButtonCaption(Studio& studio, const std::string& name, Sign symbol, Caption caption);

} // namespace art
