#!/usr/bin/env bash
# Builds the Debian package dist/tevrin_<version>_<arch>.deb and checks it with lintian.
# A Release build of its own in build-release/, installed under /usr with the program in
# /usr/games, built with Debian's hardening flags; only what the package holds is built.
# Fails when the package cannot be made or lintian reports an error.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
"$top/scripts/install-deps.sh" package

# The flags Debian builds its own packages with, less -g: the program is stripped anyway.
# Their file-prefix map is taken from the working folder, so it is the top of the tree.
cd "$top"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# CMAKE_SKIP_INSTALL_ALL_DEPENDENCY: CPack's install step would otherwise build every target,
# tools included, before it installs.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DTEVRIN_GAMES_DIR=ON -DTEVRIN_TESTS=OFF -DTEVRIN_BENCHMARKS=OFF -DTEVRIN_FUZZ=OFF \
      -DTEVRIN_SANITIZE=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" > /dev/null
cmake --build "$build" -j "$(nproc)" --target tevrin tevrin_data

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
deb="tevrin_${version}_$(dpkg --print-architecture).deb"
rm -f "$build/$deb"
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
mkdir -p "$top/dist"
cp "$build/$deb" "$top/dist/$deb"
echo "Wrote dist/$deb"
dpkg-deb --field "$top/dist/$deb"

# lintian runs every check that applies to a binary package; warnings are printed and
# accepted, an error fails the script.
echo "lintian dist/$deb:"
status=0
report=$(lintian --fail-on error "$top/dist/$deb" 2>&1) || status=$?
[[ -z "$report" ]] || printf '%s\n' "$report"
if [[ $status -ne 0 ]] || grep -q '^E: ' <<< "$report"; then
  echo "lintian found errors in dist/$deb" >&2
  exit 1
fi
echo "lintian: no error"
