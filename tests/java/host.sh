# shellcheck shell=bash
# What the scripts that start a Java host share.
# shellcheck source=tests/support/shell.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell.sh"
java_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# compile_java_host HOST: the classes of the host in tests/java/HOST, with the common ones.
compile_java_host() {
    (cd "$java_tests" && find common "$1" -name '*.java' -exec javac -encoding UTF-8 -d "$scratch/classes" {} +)
}

# run_java_host CLASS LIBRARY ASSETS: runs a test class on the store, in a JVM that checks every JNI call.
run_java_host() {
    local sanitizer
    # A sanitized library needs its runtime loaded first. The JVM handles its own faults and frees nothing at exit.
    sanitizer=$(ldd "$2" | awk '/libasan/ { print $3 }')
    (cd "$scratch" && LD_PRELOAD=$sanitizer ASAN_OPTIONS=detect_leaks=0:handle_segv=0 \
        java -Xcheck:jni -cp "$scratch/classes" "hairsalon.$1" "$2" "$3" "$(dirname "$store")" 2>&1) |
        tee "$scratch/log"
    if grep -qE 'WARNING|missing asset' "$scratch/log"; then
        fail "the JVM or the game complained"
    fi
}
