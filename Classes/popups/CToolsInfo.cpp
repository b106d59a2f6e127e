/*
 * Lays out one panel with an item picture, a title picture and a text picture, whose frames
 * setInfo exchanges for those of the item to show.
 */
#include "Classes/popups/CToolsInfo.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"

CToolsInfo::CToolsInfo() {
    Node* panel = initPanel("common/mf_bg_7.png");
    Sprite* card = addSprite(panel, "common/wd_pic_1.png", uiOffset(400, 235));
    m_title = addSprite(card, "dj_t_21.png", perVec2(0.5f, 0, card) + uiOffset(0, 135));
    m_info = addSprite(card, "dj_t_21.png", perVec2(0.5f, 0, card) + uiOffset(0, 50));
    m_icon = addSprite(panel, "common/mf_bg_3.png", uiOffset(126, 230));
    addOkayButton(panel, perVec2(0.5f, 0, panel) + uiOffset(0, 90), [this] { hide(); });
}

// Nothing but the frames changes, so places and parents stay as the constructor set them and the
// dialog can be filled again for another item.
void CToolsInfo::setInfo(const std::string& icon, const std::string& name, const std::string& info) {
    m_icon->setFrame(vkt_GetSpriteFrame(icon));
    m_title->setFrame(vkt_GetSpriteFrame(name));
    m_info->setFrame(vkt_GetSpriteFrame(info));
}
