#pragma once

#include "Classes/salon/SavedHairstyles.h"

class MySpritel;

/// Leafs through the saved hairstyles, and deletes them. Add it to the scene.
class SavedHairstylesDialog final : public ColorLayer {
public:
    static constexpr const char* kName = "fxbackLayer";

    /// In the tutorial nothing can be deleted, and only the close button closes.
    explicit SavedHairstylesDialog(bool tutorial);

    CRole& preview() const { return *m_preview; }
    void showSlot(int slot, Browse direction = Browse::Stay);

    Callback m_onDeleted;

private:
    void addBrowsing();
    void addButtons(bool tutorial);
    MySpritel* addCaptionedButton(const char* caption, float x, Callback click);
    Node* dotOf(int slot) const;
    void behindCover(Callback change);
    void turnPage(Browse direction);
    void deleteShown();
    void close();

    MySpritel* m_panel = nullptr;
    Node* m_frame = nullptr; ///< its tag is the slot shown
    CRole* m_preview = nullptr;
    Node* m_currentDot = nullptr;
    int m_swipe = 0;
    bool m_changing = false;
};
