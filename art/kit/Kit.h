#pragma once

// All that a family needs: the drawing vocabulary and the pieces that every screen shares.
#include "art/core/Random.h"
#include "art/core/Shapes.h"
#include "art/core/Studio.h"
#include "art/kit/Signs.h"
#include "art/kit/Tokens.h"
#include "art/kit/Widgets.h"
