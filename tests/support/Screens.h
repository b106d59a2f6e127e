#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> screenNames();

/// Goes straight to one of the screens or dialogs of the table in Screens.cpp. Throws for an unknown name.
void openScreen(std::string_view name);
