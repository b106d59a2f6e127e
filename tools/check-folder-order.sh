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
# Headers are included from the project's root, so every include of one starts with one of these.
project=(art bench Classes desktop engine jni tests)

status=0

# includes FOLDER: prints FILE:LINE:PATH for every include below FOLDER that may be the project's own: all in
# quotes, and those in brackets that start with a folder of the project. Spaces around the # count too.
includes() {
    local space='[[:space:]]*' directive folders
    directive="^([^:]+:[0-9]+):$space#${space}include$space"
    folders=$(IFS='|' && echo "${project[*]}")
    { grep -rnE --include='*.h' --include='*.cpp' "^$space#${space}include${space}[<\"]" "$1" || [ $? -eq 1 ]; } |
        sed -nE -e "s%$directive\"([^\"]*)\".*%\1:\2%p" -e "s%$directive<(($folders)/[^>]*)>.*%\1:\2%p"
}

# check FOLDER [ALLOWED FOLDER...]: a path that climbs with .. could leave an allowed folder, so it counts as wrong.
check() {
    local allowed wrong
    allowed=$(IFS='|' && echo "$*")
    if [ ! -d "$1" ]; then
        echo "$0 names $1, which is no folder" >&2
        status=1
        return
    fi
    wrong=$(includes "$1" | awk -F: -v allowed="^($allowed)/" '$3 !~ allowed || $3 ~ /(^|\/)\.\.\//')
    if [ -n "$wrong" ]; then
        echo "$wrong"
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

# The art program shares no code with the game. Tests and benchmarks may include every folder, from the root.
check art
check tests "${project[@]}"
check bench "${project[@]}"

for folder in Classes/*/; do
    if [[ " ${above[*]} " != *" ${folder%/} "* ]]; then
        echo "$folder has no row in $0" >&2
        status=1
    fi
done
for file in Classes/*.h Classes/*.cpp; do
    if [ -e "$file" ]; then
        echo "$file belongs in a folder of Classes/ that has a row in $0" >&2
        status=1
    fi
done
exit $status
