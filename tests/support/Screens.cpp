#include "tests/support/Screens.h"

#include "Classes/flow/Flow.h"
#include "Classes/progress/CGlobalData.h"
#include "engine/scene/Director.h"

#include <stdexcept>
#include <string>

namespace {

void openEmptyScene() {
    engine::director().replaceScene(engine::make<engine::Scene>());
}

void openSalonInMode(bool free, bool restyle) {
    CGlobalData& data = CGlobalData::getInstance();
    data.m_isFreeMode = free;
    data.m_isFxMode = restyle;
    data.generateRoleAttribute(true, -1, -1);
    openSalon();
}

struct Screen {
    std::string_view name;
    void (*open)();
};

// A screen replaces the running scene; a dialog opens on top of it.
constexpr Screen kScreens[] = {
    {"empty", openEmptyScene},
    {"splash", openSplash},
    {"home", openHome},

    {"salon", [] { openSalonInMode(false, false); }},
    {"salon-free", [] { openSalonInMode(true, false); }},
    {"salon-restyle", [] { openSalonInMode(true, true); }},

    {"dress-up", openDressUp},
    {"color-mixing", openColorMixing},

    {"mini-games", openMiniGames},
};

} // namespace

void openScreen(std::string_view name) {
    std::string known;
    for (const Screen& screen : kScreens) {
        if (screen.name == name)
            return screen.open();
        known.append(" ").append(screen.name);
    }
    throw std::runtime_error("there is no screen '" + std::string(name) + "'; there are:" + known);
}
