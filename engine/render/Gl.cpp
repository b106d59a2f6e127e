/*
 * Holds the count by which owners of GL objects tell whether theirs still exist.
 */
#include "engine/render/Gl.h"

namespace engine {
namespace {

int generation = 1;

} // namespace

int glGeneration() {
    return generation;
}

void forgetGlObjects() {
    ++generation;
}

} // namespace engine
