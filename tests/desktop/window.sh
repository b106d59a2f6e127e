#!/usr/bin/env bash
# window.sh PROGRAM: plays the real program in a real window, with a real mouse and keyboard.
# shellcheck source=tests/support/shell.sh
source "$(dirname "$0")/../support/shell.sh"
program=$1

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
started+=($!)
eventually test -s "$scratch/display"
DISPLAY=:$(cat "$scratch/display")

# Stands in for the desktop's opener, and notes what it is given.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$@" >>%s/opened\n' "$scratch" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
export DISPLAY PATH=$scratch/bin:$PATH

find_window() {
    window=$(xdotool search --onlyvisible --name '^Hair Salon$')
}

# click X Y: at a design position, in a window that may have bars at its sides.
click() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 360) * HEIGHT / 1280)) $(((1280 - $2) * HEIGHT / 1280)) click 1
    sleep 0.5
}

# Each of these may be tried again and again until the game is ready for it.

opens_parents_page() {
    click 86 38
    grep -q '^file://.*/host/parents.html$' "$scratch/opened" && rm "$scratch/opened"
}

earns_diamonds() {
    click 366 1220
    click 530 755
    [ "$(stored Zuanshi)" -gt 10 ]
}

sleeps() {
    local before
    before=$(cut -d' ' -f14,15 "/proc/$game/stat")
    sleep 1
    [ "$before" = "$(cut -d' ' -f14,15 "/proc/$game/stat")" ]
}

leaves() {
    click 225 540 || true
    ! kill -0 "$game"
}

start_game() {
    "$program" 2>>"$scratch/log" &
    game=$!
    started+=("$game")
    eventually find_window
    eventually opens_parents_page
}

await_clean_exit() {
    wait "$game" || fail "the game did not end cleanly: $(cat "$scratch/log")"
}

make_settled_store
start_game
xdotool getwindowgeometry "$window" | grep -q 405x720 || fail "the window does not fit the screen"

xdotool windowunmap --sync "$window"
eventually sleeps
xdotool windowmap --sync "$window" windowmove "$window" 0 0 windowsize --sync "$window" 900 500
eventually opens_parents_page
eventually earns_diamonds
kill -TERM "$game"
await_clean_exit

start_game
xdotool windowfocus --sync "$window" key Escape
eventually leaves
await_clean_exit
