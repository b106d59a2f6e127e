/*
 * Moves boosts between the stock in CGlobalData and two chosen counts, one for coins and one for
 * experience. The plus and minus buttons go through choose, which changes both sides and redraws
 * the row, and closing hands the chosen counts to m_resultCallback. A bool selects the row
 * throughout: true is experience, false is coins.
 */
#include "Classes/popups/CUsePropDlg.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/BoostBadge.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

namespace {

/// Heights are fractions of the panel's.
struct RowLayout {
    const char* title;
    float titleY;
    float stockY;
    float buttonY;
    float countY;
};

constexpr RowLayout kCoinLayout{"yx_t_39.png", 0.63f, 0.6f, 0.645f, 0.6404f};
constexpr RowLayout kExpLayout{"yx_t_38.png", 0.502f, 0.43f, 0.472f, 0.4762f};

int stockOf(bool exp) {
    const auto& progress = CGlobalData::getInstance();
    return exp ? progress.getCurExpPropNum() : progress.getCurCoinPropNum();
}

void setStock(bool exp, int count) {
    auto& progress = CGlobalData::getInstance();
    if (exp)
        progress.setCurExpPropNum(count);
    else
        progress.setCurCoinPropNum(count);
}

Label* addLabel(Node* panel, Vec2 position) {
    auto* label = panel->add(make<GlyphLabel>("", GlyphFont::load("number/tk_1.fnt")));
    label->setPosition(position);
    label->setScale(uiScaleX());
    return label;
}

} // namespace

// The counts passed in are shown as chosen without touching the stock, since they left it when
// they were first chosen.
CUsePropDlg::CUsePropDlg(int coinProps, int expProps) : m_coinRow{.chosen = coinProps}, m_expRow{.chosen = expProps} {
    Node* panel = initPanel("cz_bg_7.png");
    addSprite(panel, "yx_t_40.png", perVec2(0.5f, 0.87f, panel));
    addRow(false);
    addRow(true);
    addTouchSprite(panel, kSmallClosePicture, perVec2(0.96f, 0.96f, panel), [this] { close_callBack(); });
    addOkayButton(panel, perVec2(0.5f, 0.232f, panel), [this] { ok_callBack(); });
}

void CUsePropDlg::addRow(bool exp) {
    Node* panel = getBackground();
    const RowLayout& layout = exp ? kExpLayout : kCoinLayout;
    Sprite* title = addSprite(panel, layout.title, perVec2(0.285f, layout.titleY, panel));
    // The title ends at this point and the bonus label starts at it, a little lower, so the two
    // read as one line whatever their widths.
    title->setAnchor({1, 0.5f});

    Row& labels = row(exp);
    labels.bonusLabel = addLabel(panel, title->position() - uiOffset(0, 4));
    labels.bonusLabel->setAnchor({0, 0.5f});
    labels.stockLabel = addLabel(panel, perVec2(0.58f, layout.stockY, panel));
    labels.countLabel = addLabel(panel, perVec2(0.7644f, layout.countY, panel));
    addTouchSprite(panel, "mf_bt_4.png", perVec2(0.661f, layout.buttonY, panel), [this, exp] { subUsePropNum(exp); });
    addTouchSprite(panel, "mf_bt_3.png", perVec2(0.868f, layout.buttonY, panel), [this, exp] { addUsePropNum(exp); });
    showRow(exp);
}

void CUsePropDlg::addUsePropNum(bool exp) {
    // The stock no longer contains what is chosen, so a positive stock is enough to allow one
    // more.
    if (stockOf(exp) > 0)
        choose(exp, 1);
    else
        showPropNotEnough();
}

void CUsePropDlg::subUsePropNum(bool exp) {
    if (row(exp).chosen > 0)
        choose(exp, -1);
}

void CUsePropDlg::choose(bool exp, int change) {
    // The counts have been handed over by then.
    if (isHiding())
        return;
    // Chosen count and stock change by opposite amounts, so their sum stays the same. With 3 in
    // stock and 1 chosen, a plus gives 2 and 2, and a minus then restores 3 and 1.
    row(exp).chosen += change;
    setStock(exp, stockOf(exp) - change);
    showRow(exp);
}

void CUsePropDlg::showRow(bool exp) {
    const Row& shown = row(exp);
    shown.bonusLabel->setText(boostText(shown.chosen));
    shown.stockLabel->setText(toStr(stockOf(exp)));
    shown.countLabel->setText(toStr(shown.chosen));
}

void CUsePropDlg::ok_callBack() {
    // The counts are reported before hide is called, while isHiding is still false. A second tap
    // during the closing then reports nothing.
    if (m_resultCallback && !isHiding())
        m_resultCallback(m_coinRow.chosen, m_expRow.chosen);
    hide();
}

void CUsePropDlg::showPropNotEnough() {
    Sprite* notice = addCentered(getBackground(), vkt_CreateSprite("mf_pic_17.png"));
    addCentered(notice, vkt_CreateSprite("yx_t_41.png"));
    // Each notice lasts one second, 0.2 of scaling and 0.8 of rest, and takes its caption with it
    // when it is removed.
    notice->run(act::sequence({act::scaleTo(0.2f, 1.0f), act::wait(0.8f), act::removeSelf()}));
}
