#pragma once

#include "Classes/guiTwo/vktUIDialog.h"
#include "Classes/popups/BackView.h"

#include <array>

class vktUISpriteEx;

/// What the player owns, in four tabs. A tab's list is drawn up when it is first opened.
class CBackpackDlg final : public vktUIDialog {
public:
    CBackpackDlg();
    ~CBackpackDlg() override;

    void tools_callBack() { openTab(BackView_Type::Tools); }
    void color_callBack() { openTab(BackView_Type::Colors); }
    void jewelry_callBack() { openTab(BackView_Type::Accessories); }
    void props_callBack() { openTab(BackView_Type::Props); }
    /// Refreshes the list that is showing.
    void refench_bakpack();

private:
    struct Tab {
        vktUISpriteEx* button = nullptr;
        Sprite* label = nullptr;
        BackView* list = nullptr;
    };

    void addTab(int index);
    void markTab(int index, bool selected);
    void openTab(BackView_Type type);

    std::array<Tab, 4> m_tabs{};
    Node* m_emptyHint = nullptr;
};
