#pragma once

#include "Classes/mycode/Prelude.h"

/// Opens the album (tujian) of all mixed colours over the scene.
void openColorBook(Node& scene, Callback onClosed);
