#!/usr/bin/env bash
# program.sh BUILD: the program's options and refusals, and the installed game.
# shellcheck source=tests/support/shell.sh
source "$(dirname "$0")/../support/shell.sh"
build=$1

expect_exit 0 "--size WxH" "$build/hair-salon" --help
expect_exit 0 "hair-salon 1." "$build/hair-salon" --version
expect_exit 2 "unknown option '--fly'" "$build/hair-salon" --fly
for size in "" 720 0x0 720x1280x3 720x99999999999; do
    expect_exit 2 "--size needs" "$build/hair-salon" --size "$size"
done

cp "$build/hair-salon" "$scratch/alone"
expect_exit 1 "pictures and sounds were not found" "$scratch/alone"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
desktop-file-validate "$scratch/usr/share/applications/hair-salon.desktop"
[ "$(head -c 4 "$scratch/usr/share/icons/hicolor/256x256/apps/hair-salon.png" | tail -c 3)" = PNG ] || fail "no icon"

diff -rq "$build/assets/" "$scratch/usr/share/hair-salon/assets" || fail "the installed assets differ"
if grep -qaF "$build/assets" "$scratch/usr/bin/hair-salon" || ldd "$scratch/usr/bin/hair-salon" | grep -F "$build/"; then
    fail "the installed game refers to the build tree"
fi

# Moved as a whole, and started through a link from another folder.
mv "$scratch/usr" "$scratch/moved here"
game=$scratch/link
ln -s "$scratch/moved here/bin/hair-salon" "$game"
cd /
expect_exit 1 "there is no display" "$game"
start_display -extension GLX
expect_exit 1 "cannot open a window with OpenGL ES 2" "$game"
unset DISPLAY

mkdir -p "$(dirname "$store")"
echo "not a database at all" >"$store"
SDL_VIDEODRIVER=offscreen "$game" 2>"$scratch/log" &
started+=($!)
eventually sqlite3 -readonly "$store" "SELECT count(*) FROM settings"
expect_exit 1 "already running" env SDL_VIDEODRIVER=offscreen "$game"

kill -TERM "${started[0]}"
wait "${started[0]}" || fail "the game did not end cleanly: $(cat "$scratch/log")"
[ -f "$store.damaged-1" ] || fail "the damaged store was not kept"
if grep "missing asset" "$scratch/log"; then
    fail "the installed game lacks assets"
fi
