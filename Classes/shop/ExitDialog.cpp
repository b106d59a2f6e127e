/*
 * Opens a yes-or-no question on a scene, or closes the one that is open. The named layer is the
 * only record of an open question, and both kinds share the name, so asking one while the other is
 * open just closes that.
 */
#include "Classes/shop/ExitDialog.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"

namespace {

/// Tc (tuichu): "exit".
constexpr const char* kLayerName = "backLayerForTcLayer";
constexpr int kLayerZ = 10000;

void addAnswer(Node& panel, float x, const char* caption, Callback onChosen) {
    // The panel must already be on its layer, because its parent is read here. The layer goes
    // before the callback runs, which thus finds the question closed.
    const auto click = [layer = panel.parent(), onChosen = std::move(onChosen)] {
        layer->remove();
        onChosen();
    };
    addCentered(addButton(&panel, "common/jiesuan_2_1_6.png", perVec2Center(&panel) + Vec2(x, -100), click),
                vkt_CreateSprite(caption));
}

} // namespace

void toggleExitDialog(Node& scene, const ExitQuestion& question, Callback onYes) {
    if (Node* open = scene.child<ColorLayer>(kLayerName)) {
        open->remove();
        return;
    }
    Node* layer = addTouchBlocker(&scene, kLayerName, kLayerZ, withAlpha(kBlack, question.dimming));
    Sprite* panel = addCentered(layer, vkt_CreateSprite("tuichu/tankuang_tui_1_1.png"));
    addSprite(panel, question.title, perVec2Center(panel) + Vec2(0, 140));
    addSprite(panel, question.message, perVec2Center(panel) + Vec2(0, 35));
    addAnswer(*panel, -135, question.yes, std::move(onYes));
    addAnswer(*panel, 135, question.no, {});
}
