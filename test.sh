#!/usr/bin/env bash
# Installs what is missing and runs every check. Needs no display and no audio device.
# ./test.sh STAGE... runs only some of: style plain sanitized lint
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

jobs=$(nproc)
code_folders=(art bench Classes desktop engine jni tests)

sources() {
    find . -type f -regextype posix-extended -regex "\./($(IFS='|' && echo "${code_folders[*]}"))/.*\.($1)" | sort
}

run_tests() {
    ctest --test-dir "$1" --parallel "$jobs" --output-on-failure --no-tests=error
}

stage_style() {
    sources 'h|cpp' | xargs -P "$jobs" -n 40 clang-format --dry-run --Werror
    shellcheck --external-sources ./*.sh .ci/run tools/*.sh tests/*/*.sh
    tools/check-folder-order.sh
}

stage_plain() {
    configure build
    cmake --build build
    run_tests build
}

stage_sanitized() {
    configure build
    cmake --build build --target assets
    configure build-sanitized -DCMAKE_BUILD_TYPE=Sanitized -DSALON_PREBUILT_ASSETS="$PWD/build/assets"
    cmake --build build-sanitized
    run_tests build-sanitized
}

stage_lint() {
    # clang cannot read GCC's precompiled headers, and without them it also sees an include that is missing.
    configure build-lint -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
    # GoogleTest's macros make test cases slow to lint and noisy, so only their support code is checked.
    sources cpp | grep -v 'Test\.cpp$' | xargs -P "$jobs" -n 4 clang-tidy -p build-lint --quiet 2>&1 |
        sed '/^[0-9]* warnings\? generated\.$/d'
}

[ $# -gt 0 ] || set -- style plain sanitized lint
install_packages tests
for stage in "$@"; do
    if ! declare -F "stage_$stage" >/dev/null; then
        echo "test.sh: there is no stage '$stage'" >&2
        exit 2
    fi
    echo "== $stage (after $SECONDS s)"
    "stage_$stage"
done
echo "== all passed in $SECONDS s"
