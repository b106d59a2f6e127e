#!/usr/bin/env bash
# restarts.sh desktop PROGRAM | java LIBRARY ASSETS: a new player, a new day and an older store, each across launches
# of a real host, each launch a process of its own that plays the splash into the home menu on the real clock.
# shellcheck source=tests/java/host.sh
source "$(dirname "$0")/../java/host.sh"
host=$1
shift

if [ "$host" = java ]; then
    compile_java_host full
    # The Java host is handed the folder, which a phone would have made.
    mkdir -p "$(dirname "$store")"
fi

launch() {
    if [ "$host" = java ]; then
        run_java_host SplashTest "$@" >/dev/null
        return
    fi
    # Emptied first, or the wait below could find the last launch's home menu before this one has begun.
    : >"$scratch/log"
    SDL_VIDEODRIVER=offscreen SALON_VERBOSE=1 "$1" 2>>"$scratch/log" &
    local game=$!
    started+=("$game")
    eventually grep -q '^info: scene .*CMainScene' "$scratch/log"
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly: $(cat "$scratch/log")"
    if grep -E '^error|missing asset' "$scratch/log"; then
        fail "the game complained"
    fi
}

day() {
    date "$@" +%Y_%-m_%-d
}

# Launches the game once, and notes when: $began and $ended in seconds, $today as a day stamp or two at midnight.
launch_and_note() {
    began=$(date +%s)
    today=$(day)
    launch "$@"
    ended=$(date +%s)
    today="$today $(day)"
}

# expect KEY VALUE...: the stored value is one of these; an empty one stands for none.
expect() {
    local key=$1 found
    found=$(stored "$key")
    shift
    for value in "$@"; do
        [ "$found" != "$value" ] || return 0
    done
    fail "$key is '$found', not '$*'"
}

# store_value KEY SQL: as the game would store it.
store_value() {
    sqlite3 "$store" "INSERT OR REPLACE INTO settings VALUES ('$1', $2)"
}

# A new player: the first launch is counted, starts the calendar and has the day's refresh.
launch_and_note "$@"
expect chushi 1
expect m_expValue 0
expect XinTao 2
# shellcheck disable=SC2086
expect refrenchRewardTimeRw $today
expect refrenchRolePropNum 3
expect XinTaoLingqu 1
calendar_ends=$(stored xinTaoTime)
if [ "$calendar_ends" -lt $((began + 15 * 86400)) ] || [ "$calendar_ends" -gt $((ended + 15 * 86400)) ]; then
    fail "the calendar ends at $calendar_ends, not 15 days after $began"
fi

# Later that day: counted once more, and nothing is given again.
store_value XinTaoLingqu 0
launch_and_note "$@"
expect chushi 2
expect refrenchRolePropNum 3
expect XinTaoLingqu 0

# A day later.
store_value refrenchRewardTimeRw "'$(day -d yesterday)'"
launch_and_note "$@"
expect chushi 2
# shellcheck disable=SC2086
expect refrenchRewardTimeRw $today
expect refrenchRolePropNum 6
expect XinTaoLingqu 1
expect xinTaoTime "$calendar_ends"

# A store from before experience was kept gets the experience of its level, and its accessories, once.
rm -f "$store" "$store-wal" "$store-shm"
sqlite3 "$store" "CREATE TABLE settings(key TEXT PRIMARY KEY, value);
    INSERT INTO settings VALUES ('level', 5), ('chushi', 2), ('shipinUnlockInfo_3', 1), ('shipinUnlockInfo_7', 1)"
launch_and_note "$@"
expect level 5
expect m_expValue 1900
expect shipinUnlockNum_3 1
expect shipinUnlockNum_7 1
expect shipinUnlockNum_4 ""
expect chushi 2
expect refrenchRolePropNum 3

store_value shipinUnlockInfo_4 1
store_value m_expValue 2500
launch_and_note "$@"
expect shipinUnlockNum_4 ""
expect m_expValue 2500
