#pragma once

#include "Classes/customer/CRole.h"
#include "Classes/progress/CGlobalData.h"
#include "tests/support/GameTest.h"

inline constexpr Rgb kRed{166, 13, 11};
inline constexpr Rgb kBlue{10, 62, 171};

/// An empty scene, and a washed customer with long blonde hair and a fringe.
class CustomerTest : public GameTest {
protected:
    void SetUp() override {
        open("empty");
        m_role = washedCustomer();
    }

    CRole* newCustomer() { return scene()->add(CRole::create()); }

    CRole* washedCustomer() {
        CRole* role = newCustomer();
        role->tihuanFxCs(role);
        role->getZangTouFa()->setOpacity(0);
        role->getZangTouFa()->childWithTag(CRole::kDirtTag)->setOpacity(0);
        return role;
    }

    /// As the braid tool does it. Returns the braid piece.
    static CHair* braid(CHair* piece, int level = kMinBraidLevel) {
        piece->setBzLength(level, true);
        piece->updatePixelDataBzShow(true);
        return piece->getBianZiForHair();
    }

    /// Drags a tool from far away until it acts on `point`, and returns what it selects.
    CHair* selectAt(Vec2 point, int toolKind = kScissors) {
        auto* tool = make<CTool>();
        tool->setTag(toolKind);
        tool->setPosition(-500, -500);
        m_role->onTouchBegin({}, tool);
        tool->setPosition(point - kHotPointShift);
        m_role->onTouchMove({}, tool);
        return m_role->getCurSelHair();
    }

    static constexpr int kScissors = 4;
    static constexpr Vec2 kHotPointShift{13.667f, -66.333f};

    CRole* m_role = nullptr;
};
