/*
 * Drives the salon through simulated taps and drags, so that tests can speak of tools, hair pieces
 * and picker entries instead of coordinates. The constructor and giveTube write progress into the
 * store, and a test adds its own before it opens the scene. After that it pages to a tool, then
 * either holds it over a piece and lifts, or taps it and picks from its list. A search that finds
 * nothing throws, which ends the test on the spot.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/customer/Dye.h"
#include "Classes/mycode/Tools.h"
#include "Classes/salon/Tool.h"
#include "Classes/shop/PickerList.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float kPageSeconds = 0.6f;
constexpr float kStrokeSeconds = 1.3f;

// Null while the tool's panel is out of sight, which showTool takes as the sign to turn a page.
CTool* shownTool(ToolKind kind) {
    for (Node* node : findNodes("CTool"))
        if (node->tag() == static_cast<int>(kind))
            return static_cast<CTool*>(node);
    return nullptr;
}

int panelOf(ToolKind kind) {
    // The kind must be in toolLayouts(), because the search result is dereferenced directly.
    return std::ranges::find(toolLayouts(), kind, &ToolLayout::kind)->panel;
}

} // namespace

SalonTest::SalonTest() {
    store().setInt("YinDao", kTutorialDone);
    store().setInt(kLevelKey, 14);
    store().setInt(kGoldKey, 5000);
    scriptedHost().setVideoOutcome(VideoOutcome::None);
}

void SalonTest::giveTube(int units, int colorIndex) {
    // Slots count from 1: with createSg at 0, two calls fill sgNum1 and sgNum2 and leave createSg
    // at 2.
    const int slot = store().getInt("createSg") + 1;
    store().setInt("createSg", slot);
    store().setInt(format("sgNum%d", slot), units);
    store().setInt(format("sgNumColor%d", slot), colorIndex);
}

void SalonTest::startFreePlay() {
    open("salon-free");
    skipWash();
}

void SalonTest::startLevelPlay() {
    open("salon");
    waitFor("CShowTargetDlg");
    waitUntilGone("CShowTargetDlg");
    skipWash();
}

void SalonTest::skipWash() {
    tap("m_tiaoguo");
    wait(kPageSeconds);
}

CTool& SalonTest::showTool(ToolKind kind) {
    for (int turns = 0; !shownTool(kind); ++turns) {
        // Six page turns are made, for turns 0 to 5, before the search gives up.
        if (turns > 5)
            throw std::runtime_error("the tool's panel cannot be reached");
        const auto* other = find<CTool>("CTool");
        // Whichever tool is in sight tells the direction: from panel 1 to panel 3 it is right.
        // With no tool in sight the left button is tried.
        tap(other && panelOf(kindOf(*other)) < panelOf(kind) ? "m_rightBtn" : "m_leftBtn");
        wait(kPageSeconds);
    }
    return *shownTool(kind);
}

Vec2 SalonTest::holdOver(ToolKind kind, const CHair* piece) {
    down(showTool(kind).windowBounds().center());
    // Sweeps a grid, row by row from y 700 down to 280, and asks after each move which piece is
    // selected. The finger stays down on return, so the caller decides how the stroke ends.
    for (int y = 700; y > 250; y -= 30) {
        for (int x = -300; x <= 380; x += 20) {
            const Vec2 finger(windowCenter().x + static_cast<float>(x), y);
            move(finger);
            if (customer().getCurSelHair() == piece)
                return finger;
        }
    }
    throw std::runtime_error("no tool reaches " + piece->name());
}

void SalonTest::use(ToolKind kind, const CHair* piece) {
    holdOver(kind, piece);
    up();
    wait(kStrokeSeconds);
}

Node& SalonTest::showEntry(ToolKind kind, int tag) {
    tap(showTool(kind));
    wait(0.3f);
    auto* list = find<PickerList>("PickerList");
    Node* entry = list ? list->childWithTag(tag) : nullptr;
    if (!entry)
        throw std::runtime_error("the picker has no such entry");
    // The clamp serves entries near the ends: in a content 900 high, an entry at 600 gives offset
    // 200, while one at 850 gives -50 and so 0.
    list->scrollTo(std::clamp(list->content()->height() - entry->position().y - 100, 0.0f, list->maxOffset()));
    return *entry;
}

void SalonTest::choose(ToolKind kind, int tag) {
    tap(showEntry(kind, tag));
    wait(0.5f);
}

void SalonTest::chooseTube(int slot) {
    // Tubes follow the built-in colours in the picker, so slot 1 has the tag kBuiltInColorCount +
    // 1.
    choose(ToolKind::ColorBrush, dye::kBuiltInColorCount + slot);
}

void SalonTest::tapWithTwoFingers(const Node& first, const Node& second) {
    down(first.windowBounds().center(), 0);
    down(second.windowBounds().center(), 1);
    up(0);
    up(1);
}

void SalonTest::replay() {
    tap("sy/chongwan_anniu_1.png");
    wait(kPageSeconds);
}

void SalonTest::turnToLastPage() {
    while (find("m_rightBtn")) {
        tap("m_rightBtn");
        wait(kPageSeconds);
    }
}

void SalonTest::finish() {
    turnToLastPage();
    tap("m_finishBtn");
    step(2);
}
