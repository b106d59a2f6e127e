#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

// The nodes of the salon that the preview finds by name when it closes.
inline constexpr const char* kRenderNodeName = "m_renderNode";    ///< on the scene
inline constexpr const char* kCustomerName = "m_role";            ///< on the render node
inline constexpr const char* kTargetFrameName = "m_targetRoleBg"; ///< on the render node
inline constexpr const char* kTopUiNodeName = "m_topUINode";      ///< on the scene
inline constexpr const char* kWashPanelName = "panZi";            ///< "tray", on the top UI node
inline constexpr const char* kFoamToolName = "file0";             ///< on the wash panel

/// Shows the target look large. It borrows the target from its frame and hands it back when it closes.
class CShowTargetDlg final : public SparkleDialog {
public:
    /// Unless `autoClose` is 0 the dialog closes by itself after three seconds.
    CShowTargetDlg(Node* roleNode, float autoClose);
    ~CShowTargetDlg() override;
    static CShowTargetDlg* create(Node* roleNode, float autoClose) { return make<CShowTargetDlg>(roleNode, autoClose); }

    void closeCallBack();
    /// Shows the frame again and hands the target back.
    void resetPreStatus();
    /// The same in the tutorial (Yd), where the first hint follows.
    void resetPreStatusYd();

    /// Receives the borrowed node, with its old scale, position and z.
    Callback m_returnRoleCall;

private:
    void borrow(Node& roleNode);
    void handBack();
    void addHideAccessoryButton();
    /// Null unless the borrowed node is a customer who wears one.
    Node* accessory() const;
    void fadeAccessory(int opacity);

    Ref<Node> m_roleNode;
    float m_roleScale = 1;
    Vec2 m_rolePosition{0, 0};
    int m_roleZOrder = 0;
    bool m_isClosing = false;
};
