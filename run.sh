#!/usr/bin/env bash
# Installs what is missing, builds the game with its pictures and sounds, and opens it.
# Arguments go to the game: see ./run.sh --help.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

{
    install_packages game
    # The build remembers having made the assets, and would not notice that they are gone.
    [ -d build/assets ] || rm -f build/build.ninja build/art/*.stamp
    configure build
    cmake --build build --target hair-salon assets
} >&2
exec build/hair-salon "$@"
