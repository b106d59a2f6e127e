# shellcheck shell=bash
# What the tests that are shell scripts share: a scratch folder that is also the home, and a few checks.
set -euo pipefail

scratch=$(mktemp -d)
started=()
finish() {
    [ "${#started[@]}" -eq 0 ] || kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap finish EXIT

export HOME=$scratch LC_ALL=C.UTF-8 SDL_AUDIODRIVER=no-such-driver
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR LANGUAGE
# No session bus: looking for one, the D-Bus library starts a helper and leaks its answer.
export DBUS_SESSION_BUS_ADDRESS=disabled:
store=$HOME/.local/share/hair-salon/progress.db

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_exit STATUS TEXT COMMAND...: the command ends with that status and says that text.
expect_exit() {
    local expected=$1 text=$2 status=0 output
    shift 2
    output=$("$@" 2>&1) || status=$?
    if [ "$status" -ne "$expected" ] || [[ $output != *"$text"* ]]; then
        fail "$*: expected status $expected and '$text', found status $status and: $output"
    fi
}

# Seconds after which a wait counts as a failure. Generous, for the machine may be busy.
patience=120

# eventually COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + patience))
    until "$@" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited in vain for: $*"
        sleep 0.2
    done
}

# start_display [XVFB OPTION...]: a virtual screen for the commands that follow.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset "$@" 3>"$scratch/display" 2>/dev/null &
    started+=($!)
    eventually test -s "$scratch/display"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
}

# stored KEY: prints the value that is on the disk.
stored() {
    sqlite3 -readonly "$store" "SELECT value FROM settings WHERE key = '$1'"
}

# The store of a player who has had the tutorial and every gift: the home menu opens without a popup.
make_settled_store() {
    mkdir -p "$(dirname "$store")"
    sqlite3 "$store" "CREATE TABLE settings(key TEXT PRIMARY KEY, value);
        INSERT INTO settings VALUES ('YinDao', 2), ('BanBen', 17), ('XinTaoNum', 8), ('Zuanshi', 10)"
}
