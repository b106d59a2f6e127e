/*
 * Shows the 28 mixed colours as a scrolling grid on a panel that blocks the scene below.
 * openColorBook builds the layer, and createPages fills it, asking isInColorBook for each entry
 * whether to show its own picture or the shared placeholder. Closing removes the layer first and
 * then calls back, so the opener learns that it may open the book again.
 */
#include "Classes/ColorSc/ColorBook.h"

#include "Classes/ColorSc/ColorMixing.h"
#include "Classes/ColorSc/MixedTube.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/CloseButton.h"

namespace {

constexpr const char* kBookLayerName = "backLayer";
constexpr int kBookZ = 1000;
constexpr int kPagesZ = 9;
constexpr int kColumns = 4;
// The division drops a remainder, so the columns must divide the count: 28 / 4 gives 7 full rows.
constexpr int kRows = kMixedColorCount / kColumns;
constexpr int kRowsInView = 5;
constexpr float kCellPitch = 125;

ScrollView* createPages(float width) {
    auto* pages = make<ScrollView>(Size(width, width));
    pages->setName("scView");
    pages->setAnchor({0.5f, 0.5f});
    const float height = width / kRowsInView * kRows;
    pages->setContentSize({width, height});

    for (int index = 0; index < kMixedColorCount; ++index) {
        // The row is negative because y grows upward: index 5 is column 1, row -1, one pitch below
        // the top row.
        const Vec2 cell(index % kColumns, -(index / kColumns));
        const Vec2 place = Vec2(kCellPitch, height - 50) + cell * kCellPitch;
        const int entry = index + 1;
        const std::string picture =
            isInColorBook(entry) ? format("tujian/peise_%d.png", entry) : "tujian/tankuang_peise_1_6.png";
        addCentered(addSprite(pages, "tujian/tankuang_peise_1_2.png", place), vkt_CreateSprite(picture));
    }
    return pages;
}

} // namespace

void openColorBook(Node& scene, Callback onClosed) {
    Node* layer = addTouchBlocker(&scene, kBookLayerName, kBookZ, kMaskColor);
    Node* panel = addCentered(layer, vkt_CreateSprite("tujian/tankuang_peise_1_1.png"));
    addSprite(panel, "rs_t_6.png", perVec2Center(panel) + Vec2(0, 330));
    addCloseButton(*panel, {0.935f, 0.9f}, [layer, onClosed = std::move(onClosed)] {
        layer->remove();
        onClosed();
    });
    panel->add(createPages(panel->width()), kPagesZ)->setPosition(perVec2(0.5f, 0.45f, panel));
}
