#include "art/kit/Kit.h"

namespace art {
namespace {

void addMessageBoard(Studio& studio) {
    // It is stretched from its thirds, and dark enough for the box's white text.
    studio.picture("lb_piece05.png", 132, 132, [](Canvas& c) { card(c, c.box(), kViolet, 28); });
}

const Assets kAssets(addMessageBoard);

} // namespace
} // namespace art
