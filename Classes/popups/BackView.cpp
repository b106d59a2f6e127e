#include "Classes/popups/BackView.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/CToolsInfo.h"
#include "Classes/popups/ItemTable.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

namespace {

struct Terms {
    int level = 0;
    int coins = 0;
};

Terms termsOf(BackView_Type type, int id) {
    const auto& progress = CGlobalData::getInstance();
    switch (type) {
    case BackView_Type::Tools:
        return {progress.getToolUnlockNeedLevel(id), CGlobalData::getToolUnlockNeedGold(id)};
    case BackView_Type::Colors:
        return {CGlobalData::getColorUnlockNeedLevel(id), CGlobalData::getColorUnlockNeedGold(id)};
    case BackView_Type::Accessories:
        return {CGlobalData::getShiPinUnlockNeedLevel(id), progress.getShiPinUnlockNeedGold(id)};
    case BackView_Type::Props:
        break;
    }
    return {};
}

/// The place on the line under an icon.
Vec2 under(const Node& icon, float x) {
    return Vec2(icon.position().x, 0) + uiOffset(x, 27);
}

void showLocked(Node& cell, Node& icon, Terms terms) {
    icon.setTint(kLockedTint);
    if (CGlobalData::getInstance().getLevel() < terms.level) {
        addCentered(&icon, vkt_CreateSprite(kPadlockPicture));
        addSignedNumber(cell, kSmallLevelWord, kSmallLevelDigits, terms.level, under(icon, 10), 5);
    } else {
        const Vec2 joint = under(icon, terms.coins < 1000 ? -16 : -30);
        addSignedNumber(cell, kCoinPicture, kSmallLevelDigits, terms.coins, joint, 1)->setScale(0.6f);
    }
}

void addStock(Node& cell, const Node& icon, int count) {
    auto* label = cell.add(make<GlyphLabel>(toStr(count), GlyphFont::load("number/bb_t_s.fnt")));
    label->setScale(uiScaleY());
    label->setPosition(icon.position() + icon.size().at(0.25f, -0.22f));
}

} // namespace

BackView::BackView(BackView_Type type, std::vector<Item> items) : m_type(type), m_items(std::move(items)) {
    const float height = CGlobalData::getInstance().isBigHeightBanner() ? 660 : 730;
    m_table = addItemTable(this, {0, 0}, {.height = height, .rowHeight = 214, .headroom = kListHeadroom}, getNumCells(),
                           [this](Node& cell, int row) { onCellProcess(cell, row); });
}

bool BackView::isOwned(BackView_Type type, int id) {
    const auto& progress = CGlobalData::getInstance();
    switch (type) {
    case BackView_Type::Tools:
        return progress.isToolUnlocked(id);
    case BackView_Type::Colors:
        return progress.isColorUnlocked(id);
    case BackView_Type::Accessories:
        return progress.isShiPinUnlocked(id);
    case BackView_Type::Props:
        return progress.isPropUnLocked(id);
    }
    return false;
}

int BackView::getNumCells() const {
    return gridRows(static_cast<int>(m_items.size()));
}

void BackView::reloadData() {
    m_table->reloadData();
}

void BackView::onCellProcess(Node& cell, int row) {
    for (int column = 0; column < kGridColumns; ++column)
        if (const int index = row * kGridColumns + column; index < std::ssize(m_items))
            addItem(cell, column, m_items[index]);
}

void BackView::addItem(Node& cell, int column, const Item& item) {
    vktUISpriteEx* icon = addItemButton(cell, item.icon, columnFraction(column), item.id,
                                        [this](vktUISpriteEx& touched) { onToolItemTouch(touched.itemId()); });
    icon->setEnabled(m_type == BackView_Type::Tools || m_type == BackView_Type::Props);
    if (!isOwned(m_type, item.id))
        return showLocked(cell, *icon, termsOf(m_type, item.id));
    addSprite(&cell, item.namePicture, under(*icon, 1));
    if (m_type == BackView_Type::Props)
        addStock(cell, *icon, CGlobalData::getInstance().getPropNum(item.id));
}

void BackView::onToolItemTouch(int id) const {
    if (!visible())
        return;
    auto* info = make<CToolsInfo>();
    if (m_type == BackView_Type::Tools)
        info->setInfo(toolIcon(id), format("bb_t_toolName__%d.png", id), format("bb_t_toolInfo__%d.png", id));
    else
        info->setInfo(propIcon(id), format("bb_tp_b__%d.png", id), format("bb_t__%d.png", id));
    info->show();
}
