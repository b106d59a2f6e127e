#pragma once

#include "Classes/customer/Dye.h"
#include "Classes/customer/HairstyleRecord.h"
#include "Classes/guiTwo/vktUISpriteEx.h"

#include <initializer_list>
#include <string>
#include <vector>

// Pieces that several of the salon's dialogs are built from.

class CRole;
class vktUIDialog;

inline constexpr const char* kGreenButtonPicture = "common/mf_bt_6.png";
inline constexpr const char* kSmallClosePicture = "common/mf_bt_1.png";
inline constexpr const char* kItemTilePicture = "icon/goumai_gj_kuang.png";
inline constexpr const char* kDyePicture = "icon/goumai_rsj_1.png";
inline constexpr const char* kDyeBottlePicture = "icon/goumai_rsj_2.png";
inline constexpr const char* kCoinPicture = "common/mf_it_2.png";
inline constexpr const char* kAmountDigits = "number/mf_td_4.png";
inline constexpr const char* kCheerSound = "music/cheer.wav";

vktUISpriteEx* addCaptionedButton(Node* parent, const char* picture, const char* caption, Vec2 position,
                                  Callback click);

void addOkayButton(Node* parent, Vec2 position, Callback click);
/// On the dialog's background. It hides the dialog.
void addSmallCloseButton(vktUIDialog& dialog, Vec2 position);

/// A number in a strip of ten digits, which starts at `left`.
GlyphLabel* addNumberFrom(Node* parent, const char* digits, int number, Vec2 left);

/// Centres a bottle of this dye on the parent.
void addDyeBottle(Node* parent, const dye::Tint& tint);

/// White for an index outside the hair colour table.
Rgb hairColorAt(int index);

std::string toolIcon(int kind);
std::string accessoryIcon(int listIndex);
std::string propIcon(int type);

/// List indices: all that are for sale, and then those that the player has won.
std::vector<int> accessoriesOnOffer();

/// A calm, still copy of a customer, with the middle of her window at `position`.
void addCustomerCopy(Node* parent, const CRole* source, const ClipSlots* clipNumbers, const ClipSlots* clipLevels,
                     Vec2 position, float scale);

/// Follows names downwards; null when one is missing.
template <class T = Node>
T* descendant(Node* node, std::initializer_list<const char*> path) {
    for (const char* name : path)
        node = node ? node->child(name) : nullptr;
    return dynamic_cast<T*>(node);
}

/// For a dialog that leaves the stage: the outcome of a video that is still running then reaches nothing.
void forgetPendingVideo();

/// Drops a closed dialog's pictures from the caches.
void releasePictures(std::initializer_list<const char*> pictures);
