/*
 * Fits a background and a frame picture to one given size and adds them to a node.
 */
#include "Classes/guiTwo/vktNodeFrame.h"

#include "Classes/mycode/Tools.h"

namespace {

// Children whose z lies between these two values appear inside the frame.
constexpr int kBackgroundZ = -10;
constexpr int kFrameZ = 100;

} // namespace

vktNodeFrame* vktNodeFrame::create(Size size, const std::string& backgroundImage, const std::string& frameImage) {
    return make<vktNodeFrame>(size, backgroundImage, frameImage);
}

vktNodeFrame::vktNodeFrame(Size size, const std::string& backgroundImage, const std::string& frameImage) {
    Node::setSize(size);
    // A picture that cannot be made is left out, while the node keeps its size.
    if (NineSlice* background = vkt_CreateScale9Sprite(backgroundImage, size))
        add(background, kBackgroundZ);
    if (NineSlice* frame = vkt_CreateScale9Sprite(frameImage, size))
        add(frame, kFrameZ);
}
