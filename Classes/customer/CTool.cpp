/*
 * Builds a tool whose picture is the named sprite frame.
 */
#include "Classes/customer/CTool.h"

#include "Classes/mycode/Tools.h"

CTool* CTool::create(const std::string& frameName) {
    return make<CTool>(vkt_GetSpriteFrame(frameName));
}
