/*
 * Covers a parent with a named colour layer that claims each touch offered to it, and takes the
 * layer away again by that name.
 */
#include "Classes/guiTwo/TouchBlocker.h"

TouchBlocker::TouchBlocker(std::string name, Rgba color) : ColorLayer(color) {
    setName(std::move(name));
    listen({.began = [](const Touch&) { return true; }});
}

TouchBlocker* addTouchBlocker(Node* parent, std::string name, int z, Rgba color) {
    return parent->add(make<TouchBlocker>(std::move(name), color), z);
}

void removeTouchBlocker(Node* parent, std::string_view name) {
    if (parent)
        parent->removeChild(name);
}
