#!/usr/bin/env bash
# run-host.sh HOST CLASS LIBRARY ASSETS: compiles a Java host and runs a test in a JVM that checks every JNI call.
# shellcheck source=tests/support/shell.sh
source "$(dirname "$0")/../support/shell.sh"
host=$1 class=$2 library=$3 assets=$4

make_settled_store
cd "$(dirname "$0")"
find common "$host" -name '*.java' -exec javac -encoding UTF-8 -d "$scratch/classes" {} +
cd "$scratch"

# A sanitized library needs its runtime loaded first. The JVM handles its own faults and frees nothing at exit.
sanitizer=$(ldd "$library" | awk '/libasan/ { print $3 }')
LD_PRELOAD=$sanitizer ASAN_OPTIONS=detect_leaks=0:handle_segv=0 \
    java -Xcheck:jni -cp "$scratch/classes" "hairsalon.$class" "$library" "$assets" "$(dirname "$store")" 2>&1 |
    tee "$scratch/log"
if grep -qE 'WARNING|missing asset' "$scratch/log"; then
    fail "the JVM or the game complained"
fi
