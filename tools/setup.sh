# shellcheck shell=bash
# Set-up shared by run.sh and test.sh, which source it from the project's root.

# install_packages game|tests: installs what tools/packages.txt lists and this machine lacks.
install_packages() {
    local list wanted installed missing
    list=$(<tools/packages.txt)
    [ "$1" = tests ] || list=${list%$'\n'"[tests]"*}
    mapfile -t wanted < <(grep '^[a-z]' <<<"$list")

    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the likes of ${wanted[*]}" >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(echo "$installed"))
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing Debian packages: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]: prepares a build folder, unless that has been done.
configure() {
    local folder=$1
    shift
    [ ! -f "$folder/build.ninja" ] || return 0
    cmake -S . -B "$folder" -G Ninja "$@"
}
