/*
 * Replays a `Path` as cairo calls, step by step, so that the context can then fill, stroke or clip
 * it.
 */
#pragma once

#include "art/core/Path.h"

#include <cairo.h>

namespace art {

/// Makes `path` the context's current path.
inline void trace(cairo_t* context, const Path& path) {
    // Without this the steps would be added to whatever path the context still held.
    cairo_new_path(context);
    for (const auto& [verb, to, first, second] : path.steps())
        if (verb == Path::Verb::Move)
            cairo_move_to(context, to.x, to.y);
        else if (verb == Path::Verb::Line)
            cairo_line_to(context, to.x, to.y);
        else if (verb == Path::Verb::Curve)
            cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
        else
            cairo_close_path(context);
}

} // namespace art
