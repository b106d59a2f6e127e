#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// A stretched background below the node's other children and an optional frame above them, centred on its origin.
class vktNodeFrame final : public Node {
public:
    static vktNodeFrame* create(Size size, const std::string& backgroundImage, const std::string& frameImage = {});
    vktNodeFrame(Size size, const std::string& backgroundImage, const std::string& frameImage);
};
