#pragma once

#include "Classes/customer/CRole.h"

#include <string>

// The hairstyles that the player has saved. They always fill the slots from 0 without a gap.

inline constexpr int kMaxSavedHairstyles = 6;

enum class Browse { Stay, Previous, Next };

int savedHairstyleCount();

/// False, with nothing stored, when every slot is taken.
bool saveHairstyle(const std::string& record);
/// The later ones move down.
void deleteHairstyle(int slot);

/// The slot beside `slot`; the last and the first are neighbours.
int neighbourSlot(int slot, Browse direction);

/// Puts a saved hairstyle (huanyuan: "restore") on the customer, without its braids and gradients. An empty slot is
/// passed over in `direction`; when there is no hairstyle at all she stays as she is.
void huanyuanFx(Browse direction, int slot, CRole& customer);
