/*
 * Builds the column of tab buttons and, behind each, a panel of items to choose from. creatAnniu()
 * comes first, since it makes the column and the frame that lookView() needs. A panel is built
 * when its tab is first opened and is kept from then on, so the ticks in it have to be moved by
 * hand as the outfit changes.
 */
#include "Classes/dressup/ClothingSc.h"

#include "Classes/mycode/Tools.h"
#include "Classes/shop/LockCover.h"
#include "Classes/shop/PickerList.h"

#include <cmath>

namespace {

constexpr int kTabColumnZ = 101;
constexpr int kPanelZ = 9;
constexpr int kMarkZ = 1;
// Tags run from 101 to 105 in the order of the tabs, which is how mhzAnniuSet() finds the buttons
// again.
constexpr int kFirstTabTag = 101;

struct TabLook {
    const char* picture;
    const char* selectedPicture;
    /// Of an icon in its row, as a fraction of the row's height.
    float iconHeight;
};

constexpr std::array<TabLook, kWardrobeTabs.size()> kTabLooks{{
    {"home/shouye_fenlei_1.png", "home/shouye_fenlei_1_1_1.png", 0.5f},
    {"home/shouye_fenlei_2.png", "home/shouye_fenlei_2_1.png", 0.5f},
    {"home/shouye_fenlei_3.png", "home/shouye_fenlei_3_1.png", 0.5f},
    {"home/shouye_fenlei_4.png", "home/shouye_fenlei_4_1.png", 0.52f},
    {"home/shouye_fenlei_5.png", "home/shouye_fenlei_5_1.png", 0.52f},
}};

int tagOf(WardrobeTab tab) {
    return kFirstTabTag + static_cast<int>(tab);
}

} // namespace

void ClothingSc::creatAnniu() {
    m_tabColumn = add(make<Node>(), kTabColumnZ);
    m_panelFrame = addSprite(m_tabColumn, kPickerPanelPicture, perVec2(1, 0.48f) + Vec2(-18, 0));
    m_panelFrame->setName("v_dikuang");

    float y = std::trunc(windowSize().height * 0.73f);
    for (const WardrobeTab tab : kWardrobeTabs) {
        MySpritel* button =
            addButton(m_tabColumn, kTabLooks[indexOf(tab)].picture, {75, y}, [this, tab] { lookView(tab); });
        button->setTag(tagOf(tab));
        // A tenth of a button's height is left as the gap: under a button 100 high at 700, the
        // next one stands at 590.
        y = std::trunc(y - button->height() * 1.1f);
    }
    lookView(WardrobeTab::Hairstyles);
}

void ClothingSc::mhzAnniuSet(WardrobeTab selected) {
    for (const WardrobeTab tab : kWardrobeTabs) {
        const TabLook& look = kTabLooks[indexOf(tab)];
        if (auto* button = dynamic_cast<Sprite*>(m_tabColumn->childWithTag(tagOf(tab))))
            button->setFrame(vkt_GetSpriteFrame(tab == selected ? look.selectedPicture : look.picture));
    }
}

void ClothingSc::lookView(WardrobeTab tab) {
    mhzAnniuSet(tab);
    // A reference to the slot, so that the assignment below fills m_panels and the panel is built
    // once.
    PickerList*& chosen = m_panels[indexOf(tab)];
    if (!chosen)
        chosen = m_panelFrame->add(createView(tab), kPanelZ);
    for (PickerList* panel : m_panels)
        if (panel)
            panel->setVisible(panel == chosen);
}

PickerList* ClothingSc::createView(WardrobeTab tab) {
    std::vector<WardrobeItem> items = itemsOf(tab);
    // Hidden items leave no gap, so a row's index can differ from its item's position. With all of
    // set 16 hidden, the garment at position 27 stands in row 24.
    std::erase_if(items, [this](const WardrobeItem& item) { return m_newcomerSet.hides(item); });

    auto* panel = make<PickerList>(static_cast<int>(items.size()));
    for (int index = 0; index < std::ssize(items); ++index)
        addRow(*panel, index, items[index]);
    return panel;
}

void ClothingSc::addRow(PickerList& panel, int index, const WardrobeItem& item) {
    // The callback keeps its own copy of the item, because the vector in createView() is gone by
    // the time of a tap.
    Node* row = panel.addEntry(index, item.position + 1, [this, item](Node* tapped) { menu_callBack(*tapped, item); });
    row->setName(UnlockLists::keyOf(item.tab));
    addSprite(row, item.icon, perVec2(0.5f, kTabLooks[indexOf(item.tab)].iconHeight, row) + Vec2(0, 2));
    if (wears(item))
        creatXz(*row, item.markName);
    // A piece given by the calendar stays locked in the list, so it has to be exempted here.
    if (!m_unlocks.isUnlocked(item) && !m_newcomerSet.gives(item)) {
        Sprite* cover = addPriceLock(*row, item.price);
        cover->setTag(item.position);
        if (item.tab == WardrobeTab::Footwear)
            cover->setY(cover->position().y + 2);
    }
}

void ClothingSc::creatXz(Node& row, const char* markName) {
    // The tick is a sibling of the row, not its child, so that huanXz() can find it by name from
    // whichever row is tapped.
    addSprite(row.parent(), "daoju/ziyoujiemian_1_5.png", row.position() + Vec2(30, -30), kMarkZ)->setName(markName);
}

void ClothingSc::huanXz(Node& row, const char* markName) {
    addTx();
    // There may be no old tick, if nothing of this sort was worn. Socks and shoes have different
    // mark names, so changing one leaves the other's tick alone.
    row.parent()->removeChild(markName);
    creatXz(row, markName);
}
