#!/usr/bin/env bash
# A folder may include its own headers and those of the rows above its own, and no others.
set -euo pipefail
cd "$(dirname "$0")/.."

rows=(
    "engine"
    "Classes/mycode"
    "Classes/guiTwo"
    "Classes/bridge"
    "Classes/progress"
    "Classes/customer"
    "Classes/flow"
    "Classes/shop Classes/photo"
    "Classes/popups"
    "Classes/studio"
    "Classes/salon Classes/home Classes/dressup Classes/ColorSc Classes/minigames"
    "Classes/app"
    "jni desktop"
)

status=0

# check FOLDER [ALLOWED FOLDER...]
check() {
    local allowed
    allowed=$(IFS='|' && echo "$*")
    if grep -rnE --include='*.h' --include='*.cpp' '^#include "' "$1" | grep -vE "#include \"($allowed)/"; then
        echo "^ these includes of $1/ go against the folder order" >&2
        status=1
    fi
}

above=()
for row in "${rows[@]}"; do
    read -ra folders <<<"$row"
    for folder in "${folders[@]}"; do
        check "$folder" "${above[@]}"
    done
    above+=("${folders[@]}")
done

# The art program shares no code with the game.
check art

for folder in Classes/*/; do
    if [[ " ${above[*]} " != *" ${folder%/} "* ]]; then
        echo "$folder has no row in $0" >&2
        status=1
    fi
done
exit $status
