#pragma once

#include "tests/drive/Carryover.h"
#include "tests/drive/Script.h"
#include "tests/support/Player.h"

struct Drive {
    Player& player;
    Carryover& carryover;
    unsigned seed;
    /// The one that `down`, `move`, `slide` and `up` stand for.
    int finger = 0;
};

/// Runs one line of a script; docs/scripts.md lists the commands. Throws when the line does not hold.
void runCommand(Drive& drive, Words words);
