#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// Counts the shut-downs. A GL object made before the last one went with its context and must not be deleted again.
int glGeneration();
void forgetGlObjects();

} // namespace engine
