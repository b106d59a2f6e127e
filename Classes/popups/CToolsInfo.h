#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

#include <string>

/// Shows one item of the backpack with its name and what it does.
class CToolsInfo final : public SparkleDialog {
public:
    CToolsInfo();

    /// All three are pictures.
    void setInfo(const std::string& icon, const std::string& name, const std::string& info);

private:
    Sprite* m_icon = nullptr;
    Sprite* m_title = nullptr;
    Sprite* m_info = nullptr;
};
