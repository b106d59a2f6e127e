/*
 * Turns a role's hair into a record and puts stored or preset looks back on. tihuanFxNew first
 * takes off the old braids, then sets the pieces, the braids and the updo, and each step relies on
 * the one before. Hair goes onto the target passed in, while the updo and the clip numbers are set
 * on the role the method is called on. Apart from that, the opacities of the head's parts can be
 * remembered, zeroed and restored.
 */
#include "Classes/customer/CRole.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>
#include <set>

namespace {

/// What a slot holds once its hairstyle has been deleted.
constexpr std::string_view kEmptiedSlot = "0";
/// Worn in place of a slot that was never written, unless it holds the word for the bare face (lian).
constexpr std::string_view kFallbackHairstyleKey = "saveFxYs";
constexpr std::string_view kNoFallbackHairstyle = "lian";

int neighbourSlot(int slot, bool left) {
    const int count = CGlobalData::getInstance().getCreateFx();
    if (left)
        return slot > 1 ? slot - 1 : count;
    return slot < count - 1 ? slot + 1 : 1;
}

} // namespace

// A braid's look is first copied into its loose piece, because only the pieces are recorded, so
// this call changes the role. The record follows the order of pieces(), and wearPieces and
// wearBraids read it back by the same index.
HairstyleRecord CRole::toRecord(int updoStyle, const ClipSlots& clipNumbers) {
    for (const CHair* braid : braids()) {
        CHair* piece = pieceAt(braid->wornPosition());
        piece->storeCutAndColors(braid->look());
        piece->storeLayerAndLevel(braid->look());
    }
    HairstyleRecord record;
    std::ranges::transform(pieces(), record.pieces.begin(), &CHair::look);
    record.accessory = getShiPinIndex();
    record.updo = updoStyle;
    record.updoColor = m_zaoXing1->getHairColor();
    record.updoGradient = m_zaoXing1->getGradientColor();
    record.clips = clipNumbers;
    return record;
}

// A slot without text wears the preset of the same number.
void CRole::huanyuanFxNew(std::string_view /*unused*/, int slot, CRole* target) {
    const std::string text = store().getString(finishedLookKey(slot));
    if (HairstyleRecord::parse(text)) {
        tihuanFxNew(target, text);
    } else {
        // Also for a damaged record, which would leave her without any hair.
        tihuanFxCsNew(target, text.empty() ? slot : 0);
    }
}

// Text that can't be parsed changes nothing, so the present look stays whole.
void CRole::tihuanFxNew(CRole* target, std::string_view record) {
    const std::optional<HairstyleRecord> look = HairstyleRecord::parse(record);
    if (!look)
        return;
    // Has to come before wearPieces, whose hideUpdo would otherwise make an old braid opaque and
    // not its piece. It also leaves wearBraids to find just the braids of the record.
    removeFroBianzi(target);
    target->wearPieces(*look);
    if (target->wearBraids(*look)) {
        m_faqia = look->clips;
        copyPieceOpacities(*target);
    }
    wearUpdo(*look);
    // The accessory isn't put on here. Its number is only left in the target's tag.
    target->setTag(look->accessory);
}

void CRole::wearPieces(const HairstyleRecord& record) {
    for (std::size_t index = 0; index < kHairPieceCount; ++index) {
        CHair* piece = pieces()[index];
        const PieceLook& look = record.pieces[index];
        piece->storeCutAndColors(look);
        piece->updatePixelData(true);
        // A fill that is left from an earlier look may be shown again.
        if (CHair* fill = fillAt(piece->getHairPos()))
            fill->recolor(look.color, look.gradient);
    }
    if (record.updo == 0)
        hideUpdo();
}

/// True when the look has a braid.
bool CRole::wearBraids(const HairstyleRecord& record) {
    const float scale = m_hairBack->scale();
    for (std::size_t index = 0; index < kHairPieceCount; ++index) {
        CHair* piece = pieces()[index];
        const PieceLook& look = record.pieces[index];
        piece->setIsBianziInt(look.braided);
        piece->storeLayerAndLevel(look);
        if (look.braided == 1)
            piece->setHairTypeForBianzi(look.type, scale);
    }
    if (braids().empty())
        return false;
    // The braids are in place by now, as refreshClip searches for them. No levels are passed,
    // because the loop below refreshes each slot with its own.
    setFaQia(&record.clips, nullptr, scale);
    // A clip with no braid of its own side and level would hang in the air.
    for (int slot = 0; slot < kClipSlotCount; ++slot)
        refreshClip(slot, kMinBraidLevel + slot / 2);
    return true;
}

void CRole::wearUpdo(const HairstyleRecord& record) {
    if (record.updo == 0)
        return;
    // The colour is set here and not through showUpdo, which would pair it with a white gradient
    // and lose the recorded one.
    for (CHair* overlay : overlays())
        overlay->setHairColor(record.updoColor, false, nullptr, record.updoGradient, true);
    showZaoxingNum(record.updo, "");
}

void CRole::tihuanFxCsNew(CRole* target, int preset) {
    const HairstyleRecord look = HairstyleRecord::preset(preset);
    // The looks are compared by content, so another number that yields the default look takes off
    // the braids as well.
    if (look == HairstyleRecord::preset(0))
        removeFroBianzi(target);
    wearPreset(*target, look);
}

void CRole::tihuanFxCs(CRole* target) {
    wearPreset(*target, HairstyleRecord::preset(0));
}

void CRole::wearPreset(CRole& target, const HairstyleRecord& preset) {
    target.wearPieces(preset);
    wearUpdo(preset);
    target.setTag(preset.accessory);
    if (preset.accessory == 0)
        clearShiPin();
}

void CRole::huanyuanFx(std::string_view direction, int slot, CRole* target) {
    wearSavedHairstyle(direction, slot, target);
    // The cover is looked for in the target's grandparent and goes whichever look was worn, even
    // if none was.
    const Node* scene = target->parent() ? target->parent()->parent() : nullptr;
    if (auto* cover = scene ? scene->child<MySpritel>("huanFxLayer") : nullptr)
        cover->remove();
}

void CRole::wearSavedHairstyle(std::string_view direction, int slot, CRole* target) {
    std::set<int> tried;
    std::string text = store().getString(savedHairstyleKey(slot));
    // The set ends the search once a slot comes up twice. Going left from slot 2 of 3 emptied
    // ones, it tries 2, 1 and 3, returns to 2 and stops, and the default preset is worn.
    while (text == kEmptiedSlot && tried.insert(slot).second) {
        // Without a direction, an emptied slot leaves the look as it is.
        if (direction != "left" && direction != "right")
            return;
        slot = neighbourSlot(slot, direction == "left");
        text = store().getString(savedHairstyleKey(slot));
    }
    if (text.empty())
        text = store().getString(kFallbackHairstyleKey);
    if (text.empty() || text == kNoFallbackHairstyle || text == kEmptiedSlot)
        tihuanFxCs(target);
    else
        tihuanFxNew(target, text);
}

/// Every part has a place of its own, which is null while it does not exist.
std::array<Node*, CRole::kHeadPartCount> CRole::headParts() const {
    std::array<Node*, kHeadPartCount> parts{m_zaoXing1, m_zaoXing2, m_zaoXing3, m_shiPin};
    // The accessory follows the overlays, and then each piece, its braid and its fill take three
    // places. After three overlays, the second piece is at 7, its braid at 8 and its fill at 9,
    // whatever exists. m_fxOpacity relies on these fixed places.
    std::size_t next = overlays().size() + 1;
    for (CHair* piece : pieces()) {
        parts[next++] = piece;
        parts[next++] = braidAt(piece->getHairPos());
        parts[next++] = fillAt(piece->getHairPos());
    }
    for (int slot = 0; slot < kClipSlotCount; ++slot)
        parts[next++] = clipAt(slot);
    return parts;
}

// Has to run before setfxFadeOut, or the zeros would be remembered.
void CRole::setNumFxOp() {
    // The clips come last, and one that is off just now keeps what was remembered of it.
    std::fill(m_fxOpacity.begin(), m_fxOpacity.end() - kClipSlotCount, 0);
    const auto parts = headParts();
    for (std::size_t index = 0; index < kHeadPartCount; ++index)
        if (parts[index])
            m_fxOpacity[index] = parts[index]->opacity();
}

void CRole::setfxFadeOut() {
    setHeadOpacities({});
}

void CRole::setfxFadeIn() {
    setHeadOpacities(m_fxOpacity);
}

// Sets the nodes directly and not through setPieceOpacity, since a piece and its braid each have a
// value of their own here.
void CRole::setHeadOpacities(const std::array<int, kHeadPartCount>& opacities) {
    const auto parts = headParts();
    for (std::size_t index = 0; index < kHeadPartCount; ++index)
        if (parts[index])
            parts[index]->setOpacity(opacities[index]);
}
