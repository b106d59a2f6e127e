#include "Classes/shop/PickerList.h"

#include "Classes/mycode/Tools.h"

namespace {

constexpr float kRowPitch = 132;
constexpr float kFirstRowDepth = 59;

Size panelSize() {
    return vkt_CreateSprite(kPickerPanelPicture)->size();
}

} // namespace

PickerList::PickerList(int rowCount) : ScrollView({panelSize().width, 0.945f * panelSize().height}) {
    setAnchor({0.5f, 0.5f});
    setPosition(panelSize().center());
    // Measured by the rows' own pitch, so that the last of a long list is neither cut off nor followed by a gap.
    setContentSize({width(), kRowPitch * static_cast<float>(rowCount)});
}

Button* PickerList::addEntry(int row, int tag, Callback onClick) {
    Button* entry = add(make<Button>(vkt_CreateSprite("icon/goumai_gj_kuang.png")));
    entry->setPosition(rowPosition(row));
    entry->setTag(tag);
    entry->setClickCallback(std::move(onClick));
    return entry;
}

Vec2 PickerList::rowPosition(int row) const {
    return {content()->width() / 2 - 50, content()->height() - kFirstRowDepth - kRowPitch * static_cast<float>(row)};
}
