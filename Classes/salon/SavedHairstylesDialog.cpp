/*
 * Shows one saved hairstyle at a time on a portrait, with paging by swipe or arrow and a button
 * for deleting. The constructor puts no hairstyle on, so showSlot() has to follow it. Paging and
 * deleting start from the slot kept in the frame's tag. Both run through behindCover(), which
 * delays the change by half a second and refuses another change, or closing, until then.
 */
#include "Classes/salon/SavedHairstylesDialog.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/salon/Portrait.h"

#include <cstdlib>

namespace {

constexpr int kControlZ = 100;
constexpr int kLayerTag = 2;
/// A page dot has this tag plus its slot.
constexpr int kDotTagBase = 100;
constexpr int kSwipeDistance = 10;
constexpr float kDotSpacing = 25;
constexpr Rgb kDisabledTint{200, 200, 200};

} // namespace

SavedHairstylesDialog::SavedHairstylesDialog(bool tutorial) : ColorLayer(kMaskColor) {
    setName(kName);
    setTag(kLayerTag);
    // The layer claims each touch that reaches it, and outside the tutorial the end of one closes
    // the dialog.
    listen({.began = [](const Touch&) { return true; },
            .ended =
                [this, tutorial](const Touch&) {
                    if (!tutorial)
                        close();
                }});

    m_panel = addQuietButton(this, "gamescene/yiwang_1_7.png", windowCenter() - Vec2(0, 80));
    m_panel->setName("difx");
    addSprite(m_panel, "tankuang_faxingliebiao_1.png", perVec2Center(m_panel) + Vec2(0, 415));
    m_frame = addSprite(m_panel, "gamescene/yiwang_1_3.png", perVec2Center(m_panel) + Vec2(0, 15), -1);
    m_frame->setName("zpdi");
    m_preview = addPortrait(*m_frame, perVec2(0.5f, 0.63f, m_frame), 0.65f);
    m_preview->setName("fx");

    // Without browsing there are no dots and m_currentDot stays null; dotOf() then finds nothing,
    // which keeps showSlot() from using it.
    if (savedHairstyleCount() > 1)
        addBrowsing();
    addButtons(tutorial);
}

void SavedHairstylesDialog::addBrowsing() {
    m_panel->touchBeganHook = [this] { m_swipe = 0; };
    // Sums the sideways movement of one touch. Steps of 4, 4 and 4 make 12, which is over 10 and
    // turns to the next page; -12 turns back, and exactly 10 does nothing.
    m_panel->touchMovedHook = [this](const Touch& touch) {
        m_swipe = static_cast<int>(static_cast<float>(m_swipe) + touch.delta().x);
    };
    m_panel->touchEndedHook = [this] {
        if (std::abs(m_swipe) > kSwipeDistance)
            turnPage(m_swipe < 0 ? Browse::Previous : Browse::Next);
    };

    for (const Browse direction : {Browse::Previous, Browse::Next}) {
        const bool next = direction == Browse::Next;
        MySpritel* arrow = addButton(
            m_panel, "fx/tankuang_faxingliebiao_6.png", perVec2(next ? 0.77f : 0.23f, 0.3f, m_panel),
            [this, direction] { turnPage(direction); }, kControlZ);
        arrow->setMirroredX(next);
        arrow->setAnchor({next ? 0 : 1, 0.5f});
    }

    const int count = savedHairstyleCount();
    // Roughly centres the row: four dots start 15 + 12.5 * 2 = 40 left of the middle and end 35
    // right of it.
    Vec2 place = perVec2(0.5f, 0.21f, m_panel) - Vec2(15 + kDotSpacing / 2 * static_cast<float>(count - 2), 0);
    for (int slot = 0; slot < count; ++slot, place.x += kDotSpacing)
        addSprite(m_panel, "fx/tankuang_faxingliebiao_7_2.png", place, kControlZ)->setTag(kDotTagBase + slot);
    m_currentDot = addSprite(m_panel, "fx/tankuang_faxingliebiao_7_1.png", dotOf(0)->position(), kControlZ);
    m_currentDot->setName("spNew");
}

void SavedHairstylesDialog::addButtons(bool tutorial) {
    MySpritel* closeButton = addCaptionedButton("tankuang_tui_1_3.png", -125, [this] { close(); });
    MySpritel* deleteButton =
        addCaptionedButton("tankuang_faxingliebiao_3_1.png", 125, [this] { behindCover([this] { deleteShown(); }); });
    if (!tutorial)
        return;
    startTapping(*addFinger(closeButton, perVec2(1, 0, closeButton), 0));
    // The empty callback and the fixed scale leave the button in view without an answer to taps.
    deleteButton->setCallback({});
    deleteButton->setEnableChangeScale(false);
    deleteButton->setTint(kDisabledTint);
    deleteButton->children().front()->setTint(kDisabledTint);
}

MySpritel* SavedHairstylesDialog::addCaptionedButton(const char* caption, float x, Callback click) {
    MySpritel* button =
        addButton(m_panel, "fx/tankuang_faxingliebiao_5.png", perVec2Center(m_panel) + Vec2(x, -375), std::move(click));
    addCentered(button, vkt_CreateSprite(caption));
    return button;
}

/// Null when the dialog opened with no more than one hairstyle.
Node* SavedHairstylesDialog::dotOf(int slot) const {
    return m_panel->childWithTag(kDotTagBase + slot);
}

void SavedHairstylesDialog::showSlot(int slot, Browse direction) {
    m_frame->setTag(slot);
    huanyuanFx(direction, slot, *m_preview);
    if (const Node* dot = dotOf(slot))
        m_currentDot->setPosition(dot->position());
}

/// Touches pass through the cover, so further changes are refused until this one is made.
void SavedHairstylesDialog::behindCover(Callback change) {
    if (std::exchange(m_changing, true))
        return;
    addLoadingCover(*parent());
    timers().after("change", 0.5f, [this, change = std::move(change)] {
        // Cleared before the change, because deleting the last hairstyle calls close(), which
        // refuses while this is set. The change runs last, as it may remove the dialog.
        m_changing = false;
        parent()->removeChild(kLoadingCoverName);
        change();
    });
}

void SavedHairstylesDialog::turnPage(Browse direction) {
    // The arrows stay after deletions, so the count is checked on each turn. The neighbour is
    // worked out only when the change runs.
    if (savedHairstyleCount() > 1)
        behindCover([this, direction] { showSlot(neighbourSlot(m_frame->tag(), direction), direction); });
}

void SavedHairstylesDialog::deleteShown() {
    deleteHairstyle(m_frame->tag());
    m_onDeleted();
    if (savedHairstyleCount() == 0)
        return close();
    // Later hairstyles have moved down, so the last dot is the spare one, whichever slot was
    // deleted.
    if (Node* spare = dotOf(savedHairstyleCount()))
        spare->setVisible(false);
    // The count is already lower here: after deleting slot 3 of 4, (3 + 2) % 3 = 2 is shown next.
    showSlot(neighbourSlot(m_frame->tag(), Browse::Previous), Browse::Previous);
}

void SavedHairstylesDialog::close() {
    // While a change is pending, this dialog still has to take its cover off the parent.
    if (!m_changing)
        remove();
}
