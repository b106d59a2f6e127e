#include "Classes/popups/CBackpackDlg.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/ItemTable.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr const char* kSheet = "backpack/backpack.plist";
constexpr const char* kTabPicture = "bb_bt_2.png";
constexpr const char* kSelectedTabPicture = "bb_bt_1.png";
constexpr int kBehindPanelZ = -1;
constexpr int kOverListZ = 100;

// The numbers of the tabs' labels count down from these.
constexpr int kFirstSelectedLabel = 57;
constexpr int kFirstLabel = 101;

constexpr int kListedColorCount = 12;
constexpr int kListedAccessoryCount = 27;
constexpr int kPropKindCount = 3;

struct Shelf {
    const char* logName;
    int lastId;
    BackView::Item (*describe)(int id);
};

constexpr std::array<Shelf, 4> kShelves{{
    {"tools_callBack", kListedToolCount,
     [](int id) {
         return BackView::Item{id, toolIcon(id), format("bb_t_toolName_s__%d.png", id)};
     }},
    {"color_callBack", kListedColorCount,
     [](int id) {
         return BackView::Item{id, format("icon/fs_B%d.png", id), format("bb_tt__%d.png", id)};
     }},
    {"jewelry_callBack", kListedAccessoryCount,
     [](int id) {
         const int number = CGlobalData::getInstance().getShiPinNumByToolIndex(id);
         return BackView::Item{id, accessoryIcon(id), format("bb_ts__%d.png", number)};
     }},
    {"props_callBack", kPropKindCount,
     [](int id) {
         return BackView::Item{id, propIcon(id), format("bb_tp__%d.png", id)};
     }},
}};

std::vector<BackView::Item> ownedItems(BackView_Type type, const Shelf& shelf) {
    std::vector<BackView::Item> items;
    for (int id = 1; id <= shelf.lastId; ++id)
        if (BackView::isOwned(type, id))
            items.push_back(shelf.describe(id));
    return items;
}

/// The trims hide the edges at which the lists are cut off.
void addTrims(Node* panel, bool tallBanner) {
    if (tallBanner)
        addSprite(panel, "bb_bg_3_2.png", perVec2(0.5f, 1.01f, panel), kOverListZ)->setAnchor({0.5f, 1});
    else
        addSprite(panel, "bb_bg_3.png", perVec2(0.5f, 0.9003f, panel), kOverListZ);
    addSprite(panel, "bb_bg_2.png", perVec2(0.5f, tallBanner ? 0.134f : 0.129f, panel), kOverListZ);
}

} // namespace

CBackpackDlg::CBackpackDlg() {
    frames().loadSheet(kSheet);
    frames().loadSheet("icon/iconItem1.plist");
    const bool tallBanner = CGlobalData::getInstance().isBigHeightBanner();
    Node* panel = initPanel(tallBanner ? "backpack/bb_bg_1_2.png" : "backpack/bb_bg_1.png", kNoMaskColor);
    panel->setY((tallBanner ? 0.43f : 0.455f) * windowSize().height);
    fillTallScreen(*addSprite(this, "home/sybg_bg_1.jpg", windowCenter(), kBehindPanelZ));
    for (int index = 0; index < std::ssize(m_tabs); ++index)
        addTab(index);
    addTrims(panel, tallBanner);
    m_emptyHint = addCentered(panel, vkt_CreateSprite("yx_t_41.png"));
    setAnimated(false);
    tools_callBack();
}

CBackpackDlg::~CBackpackDlg() {
    textures().removeUnused();
}

void CBackpackDlg::addTab(int index) {
    Node* panel = getBackground();
    Tab& tab = m_tabs[index];
    tab.button = panel->add(vktUISpriteEx::create(kTabPicture));
    tab.button->setPosition(perVec2(0.185f + 0.21f * static_cast<float>(index), 1.014f, panel));
    tab.button->setTag(index);
    tab.button->setZoomOnPress(false);
    tab.button->setBeginTouchCallback([this, index] { openTab(static_cast<BackView_Type>(index)); });
    tab.label = tab.button->add(make<Sprite>());
    tab.label->setName("fontSp");
    tab.label->setPosition(perVec2(0.5f, 0.55f, tab.button));
}

void CBackpackDlg::markTab(int index, bool selected) {
    const Tab& tab = m_tabs[index];
    tab.button->setNormalSpriteFrame(selected ? kSelectedTabPicture : kTabPicture);
    tab.button->setZ(selected ? kOverListZ : kBehindPanelZ);
    tab.label->setFrame(
        vkt_GetSpriteFrame(format("bb_t__%d.png", (selected ? kFirstSelectedLabel : kFirstLabel) - index)));
    if (tab.list)
        tab.list->setVisible(selected);
}

void CBackpackDlg::openTab(BackView_Type type) {
    const int opened = static_cast<int>(type);
    logInfo(kShelves[opened].logName);
    for (int index = 0; index < std::ssize(m_tabs); ++index)
        markTab(index, index == opened);

    BackView*& list = m_tabs[opened].list;
    if (list)
        list->reloadData();
    else
        list = addCentered(getBackground(), BackView::create(type, ownedItems(type, kShelves[opened])));
    m_emptyHint->setVisible(list->getNumCells() == 0);
}

void CBackpackDlg::refench_bakpack() {
    for (const Tab& tab : m_tabs)
        if (tab.list && tab.list->visible())
            tab.list->reloadData();
}
