#pragma once

#include "Classes/mycode/Prelude.h"

/// Opens the album (tujian) of all mixed colours over the scene, unless it is open already.
void openColorBook(Node& scene);
