#include "Classes/photo/DressedModel.h"

#include "Classes/customer/CRole.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr float kAccessoryScale = 0.4f;
constexpr int kAccessoryZ = 8;

/// One of the two pictures of a preset hairstyle.
struct PresetPart {
    const char* nodeName;
    int number;
};

constexpr PresetPart kPresetFront{"fxQian", 1};
constexpr PresetPart kPresetBack{"fxHou", 2};

void showPresetPart(CRole& model, const PresetPart& part, int hairstyle, int z) {
    auto* sprite = model.child<Sprite>(part.nodeName);
    if (sprite)
        sprite->setVisible(hairstyle != kSalonHairstyle);
    if (hairstyle == kSalonHairstyle)
        return;
    const std::string picture = format("newzaoxing/m%d_%d.png", hairstyle, part.number);
    if (sprite)
        sprite->setFrame(vkt_GetSpriteFrame(picture));
    else
        addSprite(&model, picture, model.getRoleLian()->position() + Vec2(0, -3), z)->setName(part.nodeName);
}

} // namespace

void restoreSalonLook(CRole& model) {
    model.huanyuanFxNew("", 0, &model);
    model.setBianziPosForBu(false);
    model.clearShiPin();
    if (const int accessoryIndex = model.tag(); accessoryIndex >= 1)
        model.setShiPin(accessoryIndex);
    if (Sprite* accessory = model.getshiPin()) {
        accessory->setScale(kAccessoryScale);
        accessory->setZ(kAccessoryZ);
        accessory->setPosition(model.getRoleBody()->position() + Vec2(0, 322));
    }
    model.setNumFxOp();
}

void showHairstyle(CRole& model, int hairstyle) {
    if (hairstyle == kSalonHairstyle)
        model.setfxFadeIn();
    else
        model.setfxFadeOut();
    showPresetPart(model, kPresetFront, hairstyle, model.getHairTopLeft()->z());
    showPresetPart(model, kPresetBack, hairstyle, model.getHairBack()->z());
}

void showBody(CRole& model, int body) {
    if (body != 0)
        model.getRoleBody()->setFrame(vkt_GetSpriteFrame(format("hz/mote_%d.png", body)));
}

void showPiece(CRole& model, PieceKind kind, int code) {
    const PieceLayer& layer = layerOf(kind);
    if (Node* worn = model.child(layer.nodeName)) {
        vkt_RemoveTexture(worn->picture());
        worn->remove();
    }
    if (code != kNoPiece) {
        const Vec2 place = model.getRoleBody()->position() + Vec2(layer.offsetX, layer.offsetY);
        addSprite(&model, piecePicture(kind, code), place, layer.z)->setName(layer.nodeName);
    }
}
