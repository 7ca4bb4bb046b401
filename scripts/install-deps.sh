#!/usr/bin/env bash
# Installs the Debian packages that the given set needs and this machine lacks.
#   scripts/install-deps.sh game   what building and running the game needs
#   scripts/install-deps.sh test   that, and what the test suite, sanitizers and fuzzer need
#   scripts/install-deps.sh package  what building the .deb and checking it with lintian need
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools turn translations/ into the .qm files; qt6-translations-l10n
# holds Qt's own words for the file dialog and the buttons of a message box.
game_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libglu1-mesa-dev libegl-dev
               libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core qt6-tools-dev qt6-l10n-tools
               qt6-translations-l10n)
# weston's headless compositor and Qt's Wayland platform run the game on Wayland.
test_packages=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth xdotool libxcb1-dev
               weston qt6-wayland desktop-file-utils appstream libxml2-utils groff-base shared-mime-info
               lintian)
# CPack's DEB generator runs dpkg-shlibdeps (dpkg-dev), file and strip (binutils).
package_packages=(dpkg-dev file binutils lintian)

case "${1:-game}" in
  game) wanted=("${game_packages[@]}") ;;
  test) wanted=("${game_packages[@]}" "${test_packages[@]}" "${package_packages[@]}") ;;
  package) wanted=("${game_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: $0 game|test|package" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
