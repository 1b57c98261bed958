# Shared by the scripts in this folder: moves to the project root and defines their steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local update=(apt-get update)
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}")
    if ((EUID != 0)); then
        # A minimal Debian has no sudo, and a user may have sudo but not the right to use it, or the right to run
        # only some other commands: then only root can install them.
        if ! command -v sudo >/dev/null || ! sudo_may "${update[@]}" || ! sudo_may "${install[@]}"; then
            echo "Missing packages, and no sudo that may install them. As root, run: apt-get update &&" \
                "apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" "${update[@]}"
    "${as_root[@]}" "${install[@]}"
}

# sudo_may COMMAND [ARGUMENT...]: whether sudo lets this user run the command. sudo asks for a password only
# where there is a terminal to type it in, and then once for the commands that follow.
sudo_may() {
    sudo -n -l "$@" >/dev/null 2>&1 || { [[ -t 0 ]] && sudo -l "$@" >/dev/null; }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Prints the project's C++ files, each followed by a NUL.
cpp_files() {
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}

# drive SCRIPT BUILD_FOLDER: runs a script of tools/drive with folders, a display, a session bus and a keyring
# of its own.
drive() {
    scripts/isolated --display 1280x1024 --bus /usr/bin/python3 "tools/drive/$1.py" "$2"
}
