#pragma once

#include "tests/drive/Commands.h"

/// The command `monkey SECONDS [NAME...]`. When the game exits meanwhile, the line is taken up again after a restart.
void runMonkey(Drive& drive, Words& words);
