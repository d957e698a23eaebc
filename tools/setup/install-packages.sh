#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need,
# skipping apt-get altogether when every one is there already.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-base-private-dev libpulse-dev qt6-qpa-plugins
    qt6-wayland
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2
    pulseaudio pulseaudio-utils python3
    pipewire pipewire-pulse wireplumber dbus-daemon
    xvfb xauth
    xdotool x11-utils
    weston sway grim wtype
    at-spi2-core python3-pyatspi orca
    appstream desktop-file-utils dpkg-dev lintian git
    valgrind clang libclang-rt-14-dev
)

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
