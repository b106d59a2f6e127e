/*
 * Assembles the picture lists for a salon visit and can decode pictures ahead. chooseSalonPlay
 * sets the mode and draws the face, and face files are named by that face, so it has to run before
 * customerPreloadList and its callers. The prepare functions also generate the next customer and
 * append the looks that result, whereas decodeSalonAhead works with the looks already held by
 * CGlobalData.
 */
#include "Classes/popups/SalonPreload.h"

#include "Classes/customer/FacePart.h"
#include "Classes/mycode/Random.h"
#include "Classes/mycode/Text.h"
#include "Classes/progress/CGlobalData.h"

#include <array>
#include <set>

namespace {

// These stand at the front of the prepared lists. LoadingDlg loads entry 0 as a texture without
// asking isDyedHair, so a list for it should not begin with dyed hair.
constexpr std::array kSheets{"icon/gametools.png", "icon/iconItem1.png"};

constexpr std::array kRoomPictures{"gamescene/mf_bg_1.jpg",
                                   "common/mf_bg_2.png",
                                   "common/mf_bt_3.png",
                                   "number/mf_td_1.png",
                                   "jd_1.png",
                                   "jd_2.png",
                                   "jd_3.png",
                                   "wb_t_2.png",
                                   "gamescene/wb_bt_1.png",
                                   "gamescene/cz_bg_5.png",
                                   "yx_t_32.png"};

constexpr std::array kPlainHair{"hair1/Aa.png",           "hair1/Ab_1.png",          "hair1/Aa_2.png",
                                "hair1/A1_below_a_1.png", "hair1/A1_middle_a_1.png", "hair1/A1_top_a_2.png",
                                "hair1/A1_top_a_1.png"};

template <class Names>
void append(TexturePreloadList& list, const Names& names) {
    list.insert(list.end(), names.begin(), names.end());
}

void appendFaceParts(TexturePreloadList& list, std::initializer_list<int> parts) {
    // With face 2, part 5 becomes roleaniNew/js2_5.png. A list built before the face changes still
    // names the old one.
    for (const int part : parts)
        list.push_back(format("roleaniNew/js%d_%d.png", CGlobalData::getInstance().m_lianIndex, part));
}

void appendNextLooks(TexturePreloadList& list) {
    auto& progress = CGlobalData::getInstance();
    // This has to come first, because the hair files and the target accessory read below are those
    // of the customer it generates.
    progress.generateRoleAttribute(true, -1, -1);
    append(list, progress.getCurRoleHairFileVec());
    append(list, progress.getTargetRoleHairFileVec());
    list.push_back(format("icon/ps_pic_%d.png", progress.getShiPinNumByToolIndex(progress.getTargetShipinNum())));
}

} // namespace

void chooseSalonPlay(bool freeStyling) {
    CGlobalData& progress = CGlobalData::getInstance();
    progress.m_isFreeMode = freeStyling;
    progress.m_isFxMode = false;
    // Adding 1 makes the faces count from 1 up to kFaceCount, as the file names need.
    progress.m_lianIndex = randomBelow(kFaceCount) + 1;
}

TexturePreloadList customerPreloadList() {
    TexturePreloadList list;
    using Part = FacePart;
    appendFaceParts(list, {Part::kStylingMouth, Part::kCalmMouth, Part::kWorriedMouth});
    append(list, kPlainHair);
    appendFaceParts(list, {Part::kPupils, Part::kOpenLids, Part::kLoweredLids, Part::kClosedLids, Part::kOpeningLids,
                           Part::kWorriedLids, Part::kWorriedLoweredLids, Part::kCalmBrows, Part::kWorriedBrows,
                           Part::kBody});
    return list;
}

HairAhead decodeSalonAhead() {
    TexturePreloadList list = customerPreloadList();
    append(list, kRoomPictures);
    append(list, CGlobalData::getInstance().getCurRoleHairFileVec());
    append(list, CGlobalData::getInstance().getTargetRoleHairFileVec());
    HairAhead hair;
    // The set drops names that occur twice, such as a plain hair file that is also part of a look,
    // so each file is decoded once. It also sorts them, so the order in which the list was built
    // has no effect here.
    for (const std::string& file : std::set(list.begin(), list.end()))
        if (isDyedHair(file))
            hair.push_back(engine::loadSharedAhead(file));
        else
            textures().decodeAhead(file);
    return hair;
}

// Room and face pictures are left out here; prepareFirstSalonVisit includes them.
TexturePreloadList prepareSalonVisit() {
    TexturePreloadList list(kSheets.begin(), kSheets.end());
    appendNextLooks(list);
    return list;
}

TexturePreloadList prepareFirstSalonVisit() {
    TexturePreloadList list(kSheets.begin(), kSheets.end());
    append(list, kRoomPictures);
    append(list, customerPreloadList());
    // The looks go last, so the generator runs after the face files have been listed.
    appendNextLooks(list);
    return list;
}
