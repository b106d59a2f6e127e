#pragma once

namespace engine {

/// Sets the C library's heap up for a program that keeps making and dropping large pictures. It affects the whole
/// process, so it is for a host that owns one: call it first in `main`.
void prepareHeap();

} // namespace engine
