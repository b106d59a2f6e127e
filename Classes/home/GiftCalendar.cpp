// The new player's seven gifts. A claim only counts the day: the dress-up scene turns the count into clothes.
#include "Classes/home/CMainScene.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CloseButton.h"

#include <array>

namespace {

constexpr const char* kCellPicture = "qiandao/dqxs.png";
/// tx (texiao): "effect".
constexpr const char* kGlowName = "tx";
constexpr int kFirstCellZ = 10;

constexpr std::array<Vec2, kGiftDays> kCellOffsets{
    {{-225, 145}, {-225, -5}, {-225, -155}, {-225, -305}, {-75, 85}, {-75, -65}, {-75, -215}}};

Sprite* addStamp(Node* cell, int z) {
    return addSprite(cell, "qiandao/yqdao.png", perVec2Center(cell) + Vec2(55, -60), z);
}

void makeClaimable(MySpritel* cell) {
    cell->setEnableChangeScale(true);
    cell->setFrame(vkt_GetSpriteFrame("qiandao/dqklq02.png"));
    Sprite* glow = addCentered(cell, vkt_CreateSprite("qiandao/qqg01.png"));
    glow->setName(kGlowName);
    glow->setScale(0);
    glow->run(
        act::loop({act::together({act::scaleTo(2, 1.3f), act::fadeOut(2)}), act::scaleTo(0, 0.0f), act::fadeIn(0)}));
}

MySpritel* addCell(Node* panel, int index) {
    MySpritel* cell =
        addQuietButton(panel, kCellPicture, perVec2Center(panel) + kCellOffsets.at(index), {}, kFirstCellZ - index);
    cell->setTag(index);
    const int day = index + 1;
    addCentered(cell, vkt_CreateSprite(format("qiandao/daoju0%d.png", day)), 1);
    addSprite(cell, format("tian%d.png", day), perVec2Center(cell) + Vec2(0, 53), 1);

    const CGlobalData& data = CGlobalData::getInstance();
    if (day < data.getXinTaoNum())
        addStamp(cell, 1);
    else if (day == data.getXinTaoNum() && data.getXinTaoLingqu() == 1)
        makeClaimable(cell);
    return cell;
}

} // namespace

void CMainScene::xinrenCreat() {
    Node* layer = addTouchBlocker(this, kGiftLayerName, kGiftZ, kMaskColor);
    Node* panel = addQuietButton(layer, "qiandao/bjkuang.png", perVec2Center(layer) + Vec2(30, 0));
    addCloseButton(*panel, {0.825f, 0.835f}, [this, layer] {
        lingquTao(nullptr);
        if (CGlobalData::getInstance().getYinDao() == kTutorialNotStarted)
            yindao();
        else
            removeChild(kGuideBlockerName);
        layer->remove();
    });
    addSprite(panel, "dlbt.png", perVec2Center(panel) + Vec2(-25, 335));
    for (int index = 0; index < kGiftDays; ++index) {
        MySpritel* cell = addCell(panel, index);
        cell->setCallback([cell] { lingquTao(cell); });
    }
}

void CMainScene::lingquTao(MySpritel* cell) {
    if (CGlobalData::getInstance().getXinTaoLingqu() != 1)
        return;
    if (cell) {
        // Only the claimable cell answers a press.
        if (!cell->getEnableChangeScale())
            return;
        cell->setEnableChangeScale(false);
        cell->removeChild(kGlowName);
        cell->setFrame(vkt_GetSpriteFrame(kCellPicture));
        Sprite* stamp = addStamp(cell, 2);
        stamp->setScale(5);
        stamp->run(act::scaleTo(0.1f, 1));
    }
    lingquTaoTag();
}

void CMainScene::lingquTaoTag() {
    CGlobalData& data = CGlobalData::getInstance();
    data.setXinTaoLingqu(0);
    vkt_PlayEffect(kRewardSound);
    data.setXinTaoNum(data.getXinTaoNum() + 1);
}
