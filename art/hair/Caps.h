#pragma once

#include "art/locks/Lock.h"

// Hair that lies on the scalp and the forehead, for styles to start from.
namespace art {

/// Both sides of a centre parting, woven together so that neither overlaps the other.
Hair parted(Hair left);

Hair sleekCap();
Hair sideSweptCap();
Hair curtains();
Hair sweptFringe();

} // namespace art
