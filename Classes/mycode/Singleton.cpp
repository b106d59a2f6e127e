#include "Classes/mycode/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void singleton_detail::enlist(void (*destroy)()) {
    std::erase(destroyers(), destroy);
    destroyers().push_back(destroy);
}

void destroyAllSingletons() {
    // A destructor may bring another singleton back, so the list is drained, not walked.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}
