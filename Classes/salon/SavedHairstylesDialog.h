#pragma once

#include "Classes/salon/SavedHairstyles.h"

#include <vector>

class MySpritel;

/// Leafs through the saved hairstyles, and deletes them. Add it to the scene.
class SavedHairstylesDialog final : public ColorLayer {
public:
    static constexpr const char* kName = "fxbackLayer";

    /// In the tutorial nothing can be deleted, and only the close button closes.
    explicit SavedHairstylesDialog(bool tutorial);

    CRole& preview() const { return *m_preview; }
    int slot() const { return m_slot; }
    void showSlot(int slot, Browse direction = Browse::Stay);

    Callback m_onDeleted;

private:
    void addBrowsing();
    void addButtons(bool tutorial);
    MySpritel* addCaptionedButton(const char* caption, float x, Callback click);
    void behindCover(Callback change);
    void turnPage(Browse direction);
    void deleteShown();
    void close();

    MySpritel* m_panel = nullptr;
    CRole* m_preview = nullptr;
    std::vector<Node*> m_dots;
    Node* m_currentDot = nullptr;
    int m_slot = 0;
    float m_swipe = 0;
    bool m_changing = false;
};
