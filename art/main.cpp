/*
 * Reads the command line into an order and passes it to art::fulfil. Bad arguments and standard
 * exceptions from the work both end up in main, which prints the message on the error stream and
 * returns 1.
 */
#include "art/core/Workshop.h"

#include <exception>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: salon-art [--out DIR] [--scramble] [--contact DIR] [--only TEXT]... [FAMILY]...";

art::Order parseOrder(std::span<char*> arguments) {
    art::Order order;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option that lacks its value matches none of the branches for options and, starting
        // with a dash, ends in the usage error.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--out" && hasValue)
            order.assetFolder = arguments[++i];
        else if (argument == "--contact" && hasValue)
            order.contactFolder = arguments[++i];
        else if (argument == "--only" && hasValue)
            order.nameParts.emplace_back(arguments[++i]);
        else if (argument == "--scramble")
            order.scramble = true;
        else if (!argument.starts_with("-"))
            order.families.emplace(argument);
        else
            throw std::invalid_argument(std::string(kUsage));
    }
    // Names and families alone are not enough: an order needs an asset folder or a contact folder.
    if (order.assetFolder.empty() && order.contactFolder.empty())
        throw std::invalid_argument(std::string(kUsage));
    return order;
}

} // namespace

int main(int argc, char** argv) {
    try {
        art::fulfil(parseOrder({argv, static_cast<size_t>(argc)}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "salon-art: " << error.what() << '\n';
        return 1;
    }
}
