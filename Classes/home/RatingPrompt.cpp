// Asks for one to five stars: a happy player goes on to the store's page, any other to a feedback e-mail.
#include "Classes/home/CMainScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/home/HomeLayers.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CloseButton.h"

#include <array>

namespace {

constexpr int kStarCount = 5;
constexpr int kFewestHappyStars = 4;

class RatingPrompt final : public ColorLayer {
public:
    RatingPrompt();

private:
    void choose(int stars);
    void submit();
    void close();

    /// Its tag is the number of stars chosen.
    Node* m_panel;
    MySpritel* m_submit = nullptr;
    std::array<Node*, kStarCount> m_stars{};
};

RatingPrompt::RatingPrompt()
    : ColorLayer(kMaskColor), m_panel(addQuietButton(this, "pinfentan.png", windowCenter() + Vec2(0, 75))) {
    setName(kProspectsLayerName);
    listen({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { close(); }});
    m_panel->setName("tankuang");
    m_panel->setTag(0);
    addSprite(m_panel, "tankuang_pinfen_7.png", perVec2(0.5f, 0.86f, m_panel));
    const Vec2 row = perVec2(0.5f, 0.56f, m_panel);
    addSprite(m_panel, "pingfen/tankuang_pinfen_2.png", row);
    for (int i = 0; i < kStarCount; ++i) {
        const Vec2 place = row + Vec2(-170 + 85 * i, 0);
        addSprite(m_panel, "pf_pic_2.png", place);
        Node* star = addQuietButton(m_panel, "pf_pic_1.png", place, [this, i] { choose(i + 1); });
        star->setTag(i);
        star->setOpacity(0);
        m_stars.at(i) = star;
    }
    m_submit = addButton(m_panel, "duihaoanniu.png", perVec2(0.5f, 0.23f, m_panel), [this] { submit(); });
    m_submit->setName("pingfen");
    m_submit->setEnabled(false);
    m_submit->setTint(kDisabledTint);
    addCloseButton(*m_panel, {0.935f, 0.835f}, [this] { close(); });
}

void RatingPrompt::choose(int stars) {
    m_panel->setTag(stars);
    m_submit->setEnabled(true);
    m_submit->setTint(kWhite);
    for (Node* star : m_stars)
        star->setOpacity(star->tag() < stars ? 255 : 0);
}

void RatingPrompt::submit() {
    const CPlatformDelegate& platform = CPlatformDelegate::getInstance();
    if (m_panel->tag() < kFewestHappyStars) {
        platform.doSendEmail();
    } else {
        CGlobalData::getInstance().setPfWc(1);
        platform.doRate();
        store().setBool("noShowAgain", true);
    }
    close();
}

void RatingPrompt::close() {
    CGlobalData::getInstance().setPfKy(kRatingHandled);
    remove();
}

} // namespace

void CMainScene::pingfenGuolv() {
    add(make<RatingPrompt>(), kRatingZ);
}
