#!/usr/bin/env bash
# window.sh PROGRAM: plays the real program in a real window, with a real mouse and keyboard.
# shellcheck source=tests/support/shell.sh
source "$(dirname "$0")/../support/shell.sh"
program=$1

# shellcheck disable=SC2119 # it takes no options here
start_display

# Stands in for the desktop's opener, and notes what it is given.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$@" >>%s/opened\n' "$scratch" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
export PATH=$scratch/bin:$PATH

# The log tells which scene runs and which sounds have played. The test waits for those and for the store, never for a
# time, and repeats a gesture that came too early.
export SALON_VERBOSE=1
log=$scratch/log

# Sets $window, $WIDTH and $HEIGHT.
find_window() {
    window=$(xdotool search --onlyvisible --name '^Hair Salon$') &&
        eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
}

# point_at X Y: a design position, in a window that may have bars at its sides.
point_at() {
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 360) * HEIGHT / 1280)) $(((1280 - $2) * HEIGHT / 1280))
}

# click X Y [X Y...]
click() {
    while [ $# -gt 0 ]; do
        point_at "$1" "$2"
        xdotool click 1
        sleep 0.7
        shift 2
    done
}

# hold X Y X Y...: presses at the first point and moves through the others, in small steps.
hold() {
    local step steps=6
    point_at "$1" "$2"
    xdotool mousedown 1
    while [ $# -gt 2 ]; do
        for ((step = 1; step <= steps; step++)); do
            point_at $(($1 + ($3 - $1) * step / steps)) $(($2 + ($4 - $2) * step / steps))
            sleep 0.03
        done
        shift 2
    done
}

drag() {
    hold "$@"
    xdotool mouseup 1
    sleep 0.7
}

# repeat_until "STATE..." GESTURE...
repeat_until() {
    local state deadline=$((SECONDS + patience))
    read -ra state <<<"$1"
    until "${state[@]}" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "'${*:2}' never led to '$1': $(tail "$log")"
        "${@:2}"
    done
}

in_scene() {
    grep '^info: scene' "$log" | tail -1 | grep -q "$1"
}

# heard SOUND TIMES
heard() {
    [ "$(grep -c "^info: sound .*/$1" "$log")" -ge "$2" ]
}

# holds KEY VALUE
holds() {
    [ "$(stored "$1")" = "$2" ]
}

has_diamonds_above() {
    [ "$(stored Zuanshi)" -gt "$1" ]
}

opened_parents_page() {
    grep -q '^file://.*/host/parents.html$' "$scratch/opened"
}

sleeps() {
    local before
    before=$(cut -d' ' -f14,15 "/proc/$game/stat")
    sleep 1
    [ "$before" = "$(cut -d' ' -f14,15 "/proc/$game/stat")" ]
}

has_left() {
    ! kill -0 "$game"
}

answer_yes() {
    click 225 520 2>/dev/null || true
}

start_game() {
    : >"$log"
    "$program" 2>>"$log" &
    game=$!
    started+=("$game")
    eventually find_window
    eventually in_scene CMainScene
}

await_clean_exit() {
    wait "$game" || fail "the game did not end cleanly: $(cat "$log")"
    if grep '^error' "$log"; then
        fail "the game logged errors"
    fi
}

go_home() {
    repeat_until "in_scene CMainScene" click 50 1215 225 520
}

play_tutorial() {
    # A click that came too early may have opened the dialog of a locked tool.
    local close_dialog=(575 800) next_page=(667 210) first_accessory=(652 931)

    repeat_until "holds XinTaoNum 2" click 631 958
    repeat_until "in_scene CGameScene" click 500 455
    repeat_until "heard process_ok 1" drag 160 90 660 600 640 850 400 950 200 850 200 600
    repeat_until "heard process_ok 2" drag 360 90 680 600 680 850 560 980 360 980 230 850 230 600
    hold 560 90 500 800
    eventually heard process_ok 3
    xdotool mouseup 1
    repeat_until "heard jianzi 1" drag 160 90 350 650
    repeat_until "holds shipinUnlockNum_1 1" click "${close_dialog[@]}" \
        "${next_page[@]}" "${next_page[@]}" "${next_page[@]}" 560 90 "${first_accessory[@]}" 235 540
    repeat_until "holds YinDao 2" click "${close_dialog[@]}" "${first_accessory[@]}" "${next_page[@]}" 360 85
    eventually holds level 2
}

# Each click is on a spot that means nothing in the scene that it opens.
visit_every_mode() {
    repeat_until "in_scene ColorSc" click 450 1080
    go_home
    repeat_until "in_scene CGameScene" click 100 757
    go_home
    repeat_until "in_scene ClothingSc" click 100 400
    go_home
    repeat_until "in_scene CMiNiGameSelectView" click 655 1040
    repeat_until "in_scene CLittleGameScene" click 180 790 360 385
}

start_game
[ "${WIDTH}x$HEIGHT" = 405x720 ] || fail "the window does not fit the screen"
play_tutorial
kill -KILL "$game"
wait "$game" || true

start_game
xdotool windowunmap --sync "$window"
eventually sleeps
xdotool windowmap --sync "$window" windowmove "$window" 0 0 windowsize --sync "$window" 900 500
eventually find_window
repeat_until opened_parents_page click 86 38
visit_every_mode
kill -TERM "$game"
await_clean_exit

start_game
diamonds=$(stored Zuanshi)
repeat_until "has_diamonds_above ${diamonds:-10}" click 366 1220 530 755
kill -TERM "$game"
await_clean_exit

start_game
xdotool windowfocus --sync "$window" key Escape
repeat_until has_left answer_yes
await_clean_exit
