#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: holders with static lifetime may still let go while the process exits.
std::vector<Object*>& unheld() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

void Object::drop() {
    if (--m_holders == 0 && !std::exchange(m_awaitingCollection, true))
        unheld().push_back(this);
}

std::weak_ptr<void> Object::lifeToken() {
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<char>();
    return m_lifeToken;
}

void Object::collect() {
    // Destroying an object lets go of others, so the list grows while it is emptied.
    while (!unheld().empty()) {
        for (Object* object : std::exchange(unheld(), {})) {
            if (object->m_holders > 0) {
                object->m_awaitingCollection = false;
                continue;
            }
            object->m_lifeToken.reset();
            delete object;
        }
    }
}

} // namespace engine
