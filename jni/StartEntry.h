#pragma once

#include "engine/host/Application.h"

#include <memory>

/// The library's start: makes the application delegate and keeps it, in place of any that was kept before.
void startApplication();

/// Hands the kept delegate over for launching. A game that has ended and starts again gets a new one.
std::unique_ptr<engine::Application> takeApplication();
