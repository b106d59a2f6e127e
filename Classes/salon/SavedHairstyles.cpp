/*
 * Keeps saved hairstyles as text records in numbered slots of the store, and their count in the
 * player's progress. The count is also the next free slot, so saving writes there and deleting
 * closes the gap.
 */
#include "Classes/salon/SavedHairstyles.h"

#include "Classes/progress/CGlobalData.h"

#include <algorithm>

namespace {

// The record is a copy, so the stored text keeps its braids and gradients.
void wearPlainly(CRole& customer, HairstyleRecord look) {
    for (PieceLook& piece : look.pieces) {
        piece.gradient = kWhite;
        piece.braided = 0;
    }
    look.updoGradient = kWhite;
    customer.tihuanFxNew(&customer, look.toText());
    if (look.accessory >= 1)
        customer.setShiPin(look.accessory);
    else
        customer.clearShiPin();
}

} // namespace

int savedHairstyleCount() {
    return std::clamp(CGlobalData::getInstance().getCreateFx(), 0, kMaxSavedHairstyles);
}

bool saveHairstyle(const std::string& record) {
    const int count = savedHairstyleCount();
    if (count == kMaxSavedHairstyles)
        return false;
    store().setString(savedHairstyleKey(count), record);
    CGlobalData::getInstance().setCreateFx(count + 1);
    return true;
}

void deleteHairstyle(int slot) {
    const int last = savedHairstyleCount() - 1;
    if (slot < 0 || slot > last)
        return;
    // Deleting slot 1 of 4 copies 2 to 1 and 3 to 2, then empties 3 and sets the count to 3.
    for (int later = slot; later < last; ++later)
        store().setString(savedHairstyleKey(later), store().getString(savedHairstyleKey(later + 1)));
    store().setString(savedHairstyleKey(last), "");
    CGlobalData::getInstance().setCreateFx(last);
}

int neighbourSlot(int slot, Browse direction) {
    const int count = savedHairstyleCount();
    if (count == 0 || direction == Browse::Stay)
        return slot;
    // Going back adds count - 1, which avoids a negative remainder: from slot 0 of 4, (0 + 3) % 4
    // = 3.
    return (slot + (direction == Browse::Next ? 1 : count - 1)) % count;
}

void huanyuanFx(Browse direction, int slot, CRole& customer) {
    // At most one round is made. With Stay the slot does not change, and text that cannot be
    // parsed ends the search with her look unchanged.
    for (int tried = 0; tried < savedHairstyleCount(); ++tried, slot = neighbourSlot(slot, direction)) {
        const std::string text = store().getString(savedHairstyleKey(slot));
        if (text.empty() || text == "0")
            continue;
        if (const auto look = HairstyleRecord::parse(text))
            wearPlainly(customer, *look);
        return;
    }
}
