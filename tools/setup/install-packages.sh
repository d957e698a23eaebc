#!/usr/bin/env bash
# Installs the Debian 12 packages that building and playing need, and with
# "test" those that the tests add, skipping apt-get altogether when every one
# is there already.
#   install-packages.sh play|test
set -euo pipefail

play_packages=(
    build-essential cmake
    qt6-base-dev libpulse-dev libfontconfig-dev qt6-qpa-plugins
    qt6-wayland
    fonts-dejavu-core fonts-liberation2
)
test_packages=(
    qt6-base-private-dev libgtest-dev libbenchmark-dev
    pulseaudio pulseaudio-utils python3
    pipewire pipewire-pulse wireplumber dbus-daemon
    xvfb xauth procps
    xdotool x11-utils
    weston sway grim wtype
    at-spi2-core python3-pyatspi python3-gi orca speech-dispatcher-espeak-ng
    appstream desktop-file-utils dpkg-dev lintian git
    valgrind clang libclang-rt-14-dev
)

case "${1:-}" in
    play) packages=("${play_packages[@]}") ;;
    test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: install-packages.sh play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}) and run this command again." >&2
    exit 1
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
