#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <vector>

/// A row of dots, one for each page, with the current page's highlighted.
class CPagePoint final : public Node {
public:
    static CPagePoint* create(std::string selectedImage, std::string normalImage, int count, int selectedIndex);
    CPagePoint(std::string selectedImage, std::string normalImage, int count, int selectedIndex);

    void setShowIndex(int index);
    /// Leaves this gap between the dots.
    void updatePosition(float spacing);

private:
    std::string m_selectedImage;
    std::string m_normalImage;
    std::vector<Sprite*> m_dots;
};
