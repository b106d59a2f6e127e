/*
 * Draws a customer's wishes at random, and shows the wishes it is given as a column of badges with
 * the photo and save buttons below. The wishes stay fixed once the panel is built; later calls
 * show the buttons, tick the accessory or refresh the saved count. Numbers travel on node tags: a
 * badge carries its request, the dye's background the colour index and the accessory's tick the
 * accessory number.
 */
#include "Classes/salon/RequestPanel.h"

#include "Classes/customer/Dye.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/Levels.h"
#include "Classes/salon/SavedHairstyles.h"

#include <algorithm>

namespace {

constexpr const char* kBackgroundName = "di2"; ///< di: "base"
constexpr float kColumn = 0.1f;
constexpr float kRowStep = 0.1f;

Request drawCut(int level, int hairLength) {
    // The level caps the draw: at level 4 the bound is Straight, from level 6 on it is Curly. A
    // cut that the hair cannot take is then swapped: longer for shorter at full length, shorter
    // for longer at the minimum.
    const auto cut = static_cast<Request>(randomBetween(1, std::min(level, static_cast<int>(Request::Curly))));
    if (cut == Request::Longer && hairLength == maxHairLength(kHairLayerTop))
        return Request::Shorter;
    return cut == Request::Shorter && hairLength == kMinHairLength ? Request::Longer : cut;
}

int drawColorIndex(int level, Rgb hairColor) {
    const std::vector<Rgb>& table = CGlobalData::getInstance().getAllHairColors();
    std::vector<int> choices;
    // The bound is level - 7 + 1, so level 7 offers indices 0 and 1. Index 0 means no dye, and the
    // hair's present colour is left out. At level 6 only 0 can be drawn; below that the loop does
    // not run and the answer is 0 as well.
    for (int index = 0; index <= std::min(level - kFirstDyeLevel + 1, dye::kBuiltInColorCount); ++index)
        if (table.at(index) != hairColor)
            choices.push_back(index);
    return choices.empty() ? 0 : randomElement(choices);
}

/// One that is for sale.
int drawAccessory() {
    const auto& progress = CGlobalData::getInstance();
    return progress.getShiPinNumByToolIndex(randomBetween(1, progress.getNormalShiPinNum()));
}

} // namespace

Requests Requests::draw(int level, int hairLength, Rgb hairColor) {
    return {drawCut(level, hairLength), drawColorIndex(level, hairColor), drawAccessory()};
}

bool Requests::isMetBy(int listIndex) const {
    // List index 0 is turned away before the lookup; others are translated, since the wish holds
    // an accessory number.
    return listIndex != 0 && CGlobalData::getInstance().getShiPinNumByToolIndex(listIndex) == accessory;
}

RequestPanel::RequestPanel(Requests requests, Callback onPhoto, Callback onSave) : m_requests(requests) {
    setName(kName);
    // With a dye the rows lie at 0.85, 0.75 and 0.65 and the buttons at 0.55 and 0.45; without
    // one, all below the first row move up by 0.1.
    float height = 0.85f;
    addBadge(requests.cut, vkt_CreateSprite(format("daoju/renwu_dj_%d.png", static_cast<int>(requests.cut))), "daoju1",
             height);
    if (requests.colorIndex != 0) {
        const Rgb color = CGlobalData::getInstance().getAllHairColors().at(requests.colorIndex);
        Sprite* bottle = dye::createTintedSprite("icon/goumai_rsj_1.png", {color});
        addCentered(bottle, vkt_CreateSprite("icon/goumai_rsj_2.png"));
        addBadge(Request::Dye, bottle, "daoju2", height -= kRowStep);
        // addBadge() has made this background and put the request number on the bottle's own tag,
        // so the colour index goes here.
        bottle->child(kBackgroundName)->setTag(requests.colorIndex);
    }
    m_accessoryTick =
        addBadge(Request::Accessory, vkt_CreateSprite(format("daoju/renwu_ts_%d.png", requests.accessory)), "daoju3",
                 height -= kRowStep);
    m_accessoryTick->setTag(requests.accessory);

    m_photoButton =
        addButton(this, "daoju/ziyoujiemian_1_1.png", perVec2(kColumn, height - kRowStep), std::move(onPhoto));
    m_photoButton->setName("paizhao");
    m_photoButton->setVisible(false);
    addBcFx(perVec2(kColumn, height - 2 * kRowStep), std::move(onSave));
}

/// Answers the badge's tick, which is hidden.
Sprite* RequestPanel::addBadge(Request request, Sprite* picture, const char* name, float height) {
    add(picture)->setPosition(perVec2(kColumn, height));
    picture->setName(name);
    picture->setTag(static_cast<int>(request));
    addCentered(picture, vkt_CreateSprite("daoju/renwu_dj_0.png"), -1)->setName(kBackgroundName);
    Sprite* tick = addSprite(picture, "daoju/ziyoujiemian_1_5.png", perVec2(0.8f, 0.8f, picture));
    tick->setName("1");
    tick->setVisible(false);
    return tick;
}

/// The save button (baocun faxing: "save the hairstyle").
void RequestPanel::addBcFx(Vec2 position, Callback onSave) {
    m_saveButton = addButton(this, "daoju/ziyoujiemian_1_6.png", position, std::move(onSave));
    m_saveButton->setName("baocunfx");
    m_saveButton->setVisible(false);
    m_countBadge = addSprite(m_saveButton, "ziyoujiemian_1_6_1.png", perVec2(0.92f, 0.95f, m_saveButton));
    m_countBadge->setName("baocunfxNum");
    setbaocunfxNum();
}

void RequestPanel::showButtons() {
    m_photoButton->setVisible(true);
    m_saveButton->setVisible(true);
}

void RequestPanel::checkAccessory(int listIndex) {
    m_accessoryTick->setVisible(m_requests.isMetBy(listIndex));
}

void RequestPanel::setbaocunfxNum() {
    const int count = savedHairstyleCount();
    m_countBadge->setVisible(count > 0);
    if (count > 0)
        m_countBadge->setFrame(vkt_GetSpriteFrame(format("ziyoujiemian_1_6_%d.png", count)));
}
