#pragma once

#include "Classes/customer/HairstyleRecord.h"
#include "Classes/guiTwo/vktUIDialog.h"
#include "Classes/photo/WornOutfit.h"

class CRole;
class vktUISpriteEx;

/// The photo frame: a finished look to save or to share. Fill it with `setTargetRole` or `mote`, then `show` it.
/// It removes itself whatever the outcome; an opener that cares sets a leave callback.
class CPhotoView final : public SparkleDialog {
public:
    CPhotoView();
    ~CPhotoView() override;

    /// A portrait of a copy of the salon's customer.
    void setTargetRole(const CRole* role, const ClipSlots* clipNumbers, const ClipSlots* braidLevels);

    /// Vnum: the slots of the outfit that `mote` draws. Cs (chushi) resets them.
    void setVnumCs() { m_wornOutfit = {}; }
    void setVnum(std::size_t slot, int value) { m_wornOutfit.slots.at(slot) = value; }
    /// A full-length photo of the dress-up model (mote).
    void mote();
    /// Shows a hairstyle (fx) on that model.
    void fxNew(int hairstyle);

    void onsaved();
    /// fenxiang: share.
    void onfenxiang();
    void onEnterForeground();

private:
    void addFrame();
    void addPlateAndLogo();
    void addButtons();
    vktUISpriteEx* addCaptionedButton(const char* caption, float across, Callback click);
    void addModel(float scale, float height);
    void holdStill();
    /// True for the first of save, share and close.
    bool claim();
    void writePhoto(Callback done, bool showAlert);

    bool m_busy = false;
    /// All that the photo shows.
    Node* m_frameNode = nullptr;
    Sprite* m_picture = nullptr;
    Sprite* m_plate = nullptr;
    vktUISpriteEx* m_saveButton = nullptr;
    vktUISpriteEx* m_shareButton = nullptr;
    CRole* m_photoModel = nullptr;
    WornOutfit m_wornOutfit;
};
