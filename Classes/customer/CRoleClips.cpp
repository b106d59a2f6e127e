/*
 * Places hair clips where braids are tied and hides those that have no braid to hold. A slot
 * number carries both facts about a clip: odd slots are on the mirrored side, and half the number,
 * rounded down, counts the levels from the first. Clips are children found by kClipTagBase plus
 * the slot.
 */
#include "Classes/customer/CRole.h"

#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

constexpr int kClipZ = 99;

/// From the body's centre to where a braid of each level is tied on the mirrored side.
constexpr std::array<Vec2, 3> kClipOffsets{{{155, 285}, {172, 48}, {112, -62}}};

bool isMirroredSide(int slot) {
    return slot % 2 == 1;
}

} // namespace

Sprite* CRole::clipAt(int slot) const {
    return slot >= 0 && slot < kClipSlotCount ? childWithTag<Sprite>(kClipTagBase + slot) : nullptr;
}

std::vector<CHair*> CRole::braidsAt(bool mirroredSide, int level) const {
    std::vector<CHair*> found = braids();
    std::erase_if(found, [&](const CHair* braid) {
        return braid->onMirroredSide() != mirroredSide || braid->getBzLength() != level;
    });
    return found;
}

// Without a fully opaque braid at its side and level, a clip turns transparent but stays a child,
// so a later call can show it again.
void CRole::refreshClip(int slot, int level) {
    if (Sprite* clip = clipAt(slot)) {
        const bool held = std::ranges::any_of(braidsAt(isMirroredSide(slot), level),
                                              [](const CHair* braid) { return braid->opacity() == kOpaqueHair; });
        clip->setOpacity(held ? kOpaqueHair : 0);
    }
}

// A null clipNumbers changes nothing, and a 0 leaves that slot as it is. Null braidLevels stands
// for kMinBraidLevel in each slot.
void CRole::setFaQia(const ClipSlots* clipNumbers, const ClipSlots* braidLevels, float scale) {
    for (int slot = 0; clipNumbers && slot < kClipSlotCount; ++slot) {
        if ((*clipNumbers)[slot] == 0)
            continue;
        const std::string file = format("faqia/iconfaqia%d.png", (*clipNumbers)[slot]);
        if (Sprite* clip = clipAt(slot)) {
            clip->setFrame(vkt_GetSpriteFrame(file));
            refreshClip(slot, braidLevels ? (*braidLevels)[slot] : kMinBraidLevel);
        } else {
            addClip(slot, file, scale);
        }
    }
}

void CRole::addClip(int slot, const std::string& file, float scale) {
    Sprite* clip = add(vkt_CreateSprite(file), kClipZ);
    // At scale 1 and before the UI scaling, slot 3 is offset by (172, 48) and slot 2 by (-172,
    // 48).
    clip->setPosition(m_roleBody->position() +
                      kClipOffsets[slot / 2] * uiOffset(isMirroredSide(slot) ? scale : -scale, 1));
    // Unlike the hair, a clip is drawn for the right-hand side.
    clip->setMirroredX(!isMirroredSide(slot));
    clip->setScale(scale);
    clip->setTag(kClipTagBase + slot);
}

void CRole::removeClips() {
    for (int slot = 0; slot < kClipSlotCount; ++slot)
        removeChildWithTag(kClipTagBase + slot);
}
