/*
 * Puts a masked layer over the scene with a panel, a close button and a watch button. Either
 * button removes the whole layer before running its callback, so the callback can add layers of
 * its own without the offer among them.
 */
#include "Classes/shop/VideoOffer.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/CloseButton.h"

namespace {

constexpr int kOfferZ = 1000;

} // namespace

Node* showVideoOffer(Node& scene, const char* watchCaption, Callback onWatch, Callback onClose) {
    Node* layer = addTouchBlocker(&scene, kProspectsLayerName, kOfferZ, kMaskColor);
    Node* panel = addQuietButton(layer, "shiping/spk.png", perVec2Center(layer));
    addCloseButton(*panel, {0.92f, 0.85f}, [layer, onClose = std::move(onClose)] {
        layer->remove();
        onClose();
    });
    addSprite(panel, "spti.png", perVec2(0.5f, 0.87f, panel));
    Node* watch = addButton(panel, "shiping/span.png", perVec2(0.5f, 0.2f, panel),
                            [layer, onWatch = std::move(onWatch)](Node* button) {
                                button->setVisible(false);
                                layer->remove();
                                onWatch();
                            });
    addCentered(watch, vkt_CreateSprite(watchCaption));
    // The panel belongs to the layer, so the caller may use it only until one of the buttons is
    // pressed.
    return panel;
}
