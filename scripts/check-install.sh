#!/usr/bin/env bash
# Checks what an install of Tevrin consists of, from the build folder given (its tevrin target
# is built here if it is not yet):
#   - the AppStream metainfo, the MIME type and the manual page pass their validators:
#     appstreamcli (pedantic, and any warning fails), xmllint and update-mime-database, groff;
#     the installed desktop entry passes desktop-file-validate and starts the installed program
#     by its full path; both carry every language the game is translated into, the page each
#     of its English texts;
#   - an install into a temporary DESTDIR under a prefix with a blank in it holds exactly the
#     files it should, with 0644 files and 0755 folders and program, and a second install over
#     the first leaves the same files;
#   - the shipped level sets are installed as the files of data/levels/, byte for byte;
#   - the installed program, started from there with a profile of its own, prints its version
#     and writes a 400 x 400 PNG with --screenshot.
#   scripts/check-install.sh BUILD-FOLDER
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -eq 1 && -f "$1/CMakeCache.txt" ]] || { echo "usage: $0 BUILD-FOLDER (a configured build of Tevrin)" >&2; exit 2; }
build=$(cd "$1" && pwd)
data="$top/data"
prefix="/opt/tev rin"
# The languages the game is translated into: their .qm files are installed, and the desktop
# entry and the metainfo page carry each.
languages=(de fr es pl)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
passed=0
failed=0

check() {  # what is checked, then the command; the command's output is shown indented
  local what=$1; shift
  local output status=0
  output=$("$@" 2>&1) || status=$?
  if [[ $status -eq 0 ]]; then
    echo "ok    $what"
    passed=$((passed + 1))
  else
    echo "FAIL  $what (exit $status)"
    failed=$((failed + 1))
  fi
  [[ -z "$output" ]] || sed 's/^/        /' <<< "$output"
}

silent() {  # runs the command and fails when it prints anything, as groff's warnings do
  local output
  output=$("$@" 2>&1) || { printf '%s\n' "$output"; return 1; }
  [[ -z "$output" ]] || { printf '%s\n' "$output"; return 1; }
}

mime_database() {  # the MIME package as update-mime-database reads it: *.tevrin is our type
  mkdir -p "$scratch/mime/packages"
  cp "$1" "$scratch/mime/packages/org.marloq.Tevrin.xml"
  # Run as if the folder were the only data folder, or it notes that it is on no search path.
  XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" silent update-mime-database "$scratch/mime" &&
    grep -qx 'application/x-tevrin' "$scratch/mime/types" &&
    grep -q ':application/x-tevrin:\*\.tevrin$' "$scratch/mime/globs2"
}

no_warnings() {  # runs the command and fails when it fails or gives a warning (W:) or an error (E:)
  local output status=0
  output=$("$@" 2>&1) || status=$?
  [[ -z "$output" ]] || printf '%s\n' "$output"
  [[ $status -eq 0 ]] && ! grep -qE '^(W|E): ' <<< "$output"
}

echo "== Validators"
check "appstreamcli validate --pedantic org.marloq.Tevrin.metainfo.xml gives no warning" \
      no_warnings appstreamcli validate --pedantic --no-net "$data/org.marloq.Tevrin.metainfo.xml"
centre_rules() {  # what software centres ask of the page beyond the validator of this AppStream
  local page=$1 problems=() value
  xpath() { xmllint --xpath "$1" "$page" 2> /dev/null; }
  value=$(xpath 'string(/component/summary)')
  (( $(LC_ALL=C.UTF-8 wc -m <<< "$value") - 1 <= 35 )) || problems+=("the summary \"$value\" is over 35 characters")
  [[ -n $(xpath 'string(/component/developer/@id)') && -n $(xpath 'string(/component/developer/name)') ]] ||
    problems+=("no developer with an id and a name")
  for scheme in light dark; do
    [[ -n $(xpath "string(/component/branding/color[@type='primary'][@scheme_preference='$scheme'])") ]] ||
      problems+=("no primary branding colour for $scheme")
  done
  [[ $(xpath 'string(/component/content_rating/@type)') == oars-1.1 ]] || problems+=("no OARS 1.1 content rating")
  for control in keyboard pointing; do
    [[ $(xpath "count(/component/supports/control[.='$control'])") -eq 1 ]] || problems+=("no support for $control said")
  done
  [[ $(xpath 'count(/component/releases/release)') -ge 1 &&
     $(xpath 'count(/component/releases/release[not(@date) or not(description/p)])') -eq 0 ]] ||
    problems+=("a release without a date or notes")
  local shots i header width height
  shots=$(xpath 'count(/component/screenshots/screenshot)')
  [[ $shots -ge 1 ]] || problems+=("no screenshot")
  for ((i = 1; i <= shots; i++)); do
    [[ -n $(xpath "string(/component/screenshots/screenshot[$i]/caption)") ]] || problems+=("screenshot $i has no caption")
    # The picture shipped under the name its address ends in, as wide and high as the page says.
    value=$(xpath "string(/component/screenshots/screenshot[$i]/image)")
    header=$(od -An -tu1 -j16 -N8 "$data/screenshots/${value##*/}" 2> /dev/null | tr -s ' \n' ' ') ||
      { problems+=("no picture data/screenshots/${value##*/}"); continue; }
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<< "$header"
    width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 )) height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
    [[ $width == $(xpath "string(/component/screenshots/screenshot[$i]/image/@width)") &&
       $height == $(xpath "string(/component/screenshots/screenshot[$i]/image/@height)") ]] ||
      problems+=("screenshot $i is $width x $height, not as the page says")
  done
  [[ ${#problems[@]} -eq 0 ]] || { printf '%s\n' "${problems[@]}"; return 1; }
}
check "org.marloq.Tevrin.metainfo.xml meets the software centres' rules" \
      centre_rules "$data/org.marloq.Tevrin.metainfo.xml"
check "xmllint org.marloq.Tevrin.mime.xml" silent xmllint --noout "$data/org.marloq.Tevrin.mime.xml"
check "update-mime-database reads the MIME type" mime_database "$data/org.marloq.Tevrin.mime.xml"
check "groff -man -ww tevrin.6 gives no warning" silent groff -man -ww -z "$data/tevrin.6"

echo "== Install into DESTDIR under \"$prefix\""
if ! cmake --build "$build" --target tevrin tevrin_data > "$scratch/build.log" 2>&1; then
  cat "$scratch/build.log"
  echo "check-install.sh: cannot build the tevrin and tevrin_data targets in $build" >&2
  exit 1
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
program=bin/tevrin
grep -qE '^TEVRIN_GAMES_DIR:BOOL=(ON|TRUE|1|YES)$' "$build/CMakeCache.txt" && program=games/tevrin

expected() {  # every file of an install, relative to the prefix, sorted
  {
    echo "$program"
    echo share/applications/org.marloq.Tevrin.desktop
    echo share/metainfo/org.marloq.Tevrin.metainfo.xml
    echo share/mime/packages/org.marloq.Tevrin.xml
    echo share/icons/hicolor/scalable/apps/org.marloq.Tevrin.svg
    for size in 16 22 24 32 48 64 128 256; do
      echo "share/icons/hicolor/${size}x${size}/apps/org.marloq.Tevrin.png"
    done
    echo share/man/man6/tevrin.6.gz
    echo share/doc/tevrin/copyright
    echo share/doc/tevrin/changelog.gz
    for language in "${languages[@]}"; do
      echo "share/tevrin/translations/tevrin_${language}.qm"
    done
    for set in "$data"/levels/*.tevrin; do
      echo "share/tevrin/levels/${set##*/}"
    done
  } | LC_ALL=C sort
}

installed_files() {  # the same for what the install wrote; anything outside the prefix counts too
  (cd "$root" && find . -mindepth 1 ! -type d -printf '/%P\n') |
    sed "s|^$prefix/||" | LC_ALL=C sort
}

same_files() {
  diff <(expected) <(installed_files) && echo "$(expected | wc -l) files, as listed"
}

permissions() {  # files 0644 but the program, folders and program 0755
  local wrong
  wrong=$(cd "$root" && find . -mindepth 1 \( -type d ! -perm 0755 \) -o \
            \( -type f ! -path "./${prefix#/}/$program" ! -perm 0644 \) -o \
            \( -path "./${prefix#/}/$program" ! -perm 0755 \))
  [[ -z "$wrong" ]] || { printf 'wrong permissions: %s\n' "$wrong"; return 1; }
}

install_once() {
  DESTDIR="$root" cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; return 1; }
}

check "cmake --install with DESTDIR" install_once
check "the install holds exactly the files of a Tevrin install" same_files
check "files 0644, folders and program 0755" permissions
check "a second install over the first" install_once
check "the second install leaves the same files" same_files

installed="$root$prefix"
entry="$installed/share/applications/org.marloq.Tevrin.desktop"
check "desktop-file-validate the installed org.marloq.Tevrin.desktop" silent desktop-file-validate "$entry"

launcher_path() {  # Exec names the installed program by its full path, quoted for the blank
  local exec
  exec=$(grep '^Exec=' "$entry") || { echo "no Exec line"; return 1; }
  [[ $exec == "Exec=\"$prefix/$program\" %f" ]] || { echo "$exec, not the path $prefix/$program"; return 1; }
  [[ -x "$installed/$program" ]] || { echo "$installed/$program is not an installed program"; return 1; }
}
check "the launcher starts $prefix/$program, whatever PATH holds" launcher_path
check "the installed desktop entry and metainfo belong together (appstreamcli validate-tree)" \
      appstreamcli validate-tree --no-net "$installed"
carries_languages() {  # each language in the installed entry, and on the page beside each English text
  local page="$installed/share/metainfo/org.marloq.Tevrin.metainfo.xml" problems=() lang key part english translated
  xpath() { xmllint --xpath "$1" "$page" 2> /dev/null; }
  for lang in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
      grep -q "^$key\[$lang\]=." "$entry" || problems+=("the desktop entry has no ${key}[$lang]")
    done
    # As many translated summaries, paragraphs, list items and captions as English ones.
    for part in summary description/p description/ul/li screenshots/screenshot/caption; do
      english=$(xpath "count(/component/${part}[not(@xml:lang)])")
      translated=$(xpath "count(/component/${part}[@xml:lang='$lang'])")
      [[ $translated == "$english" ]] ||
        problems+=("the metainfo has $translated $part in xml:lang=\"$lang\" for $english in English")
    done
    [[ $(xpath "count(/component/keywords/keyword[@xml:lang='$lang'])") -ge 1 ]] ||
      problems+=("the metainfo has no keyword in xml:lang=\"$lang\"")
  done
  [[ ${#problems[@]} -eq 0 ]] || { printf '%s\n' "${problems[@]}"; return 1; }
}
check "the installed desktop entry and metainfo carry ${languages[*]}" carries_languages
same_level_sets() {  # each shipped set as it stands in the tree, for players to read
  local set
  for set in "$data"/levels/*.tevrin; do
    cmp "$set" "$installed/share/tevrin/levels/${set##*/}" || return 1
  done
}
check "the installed level sets are the files of data/levels/" same_level_sets
check "the installed manual page gives no warning" \
      silent sh -c 'gzip -dc "$1" | groff -man -ww -z' sh "$installed/share/man/man6/tevrin.6.gz"

echo "== The installed program"
# A home, profile and runtime folder of its own, so no real profile is read or written. Where
# a mount namespace can be had, the source tree and the build folder are hidden under empty
# folders while it runs, so a file it still took from there would be missed.
mkdir -p "$scratch/home" "$scratch/config" "$scratch/runtime"
chmod 0700 "$scratch/runtime"
hide=0
case "$scratch/" in
  "$top"/*|"$build"/*) ;;
  *) unshare --mount --map-root-user true 2> /dev/null && hide=1 ;;
esac
if [[ $hide -eq 1 ]]; then
  echo "(run with $top and $build hidden)"
else
  echo "(no mount namespace here: run with the source tree and the build folder in place)"
fi
run_installed() {
  local command=(env -u LD_LIBRARY_PATH HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config"
                 XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen "$installed/$program" "$@")
  if [[ $hide -eq 1 ]]; then
    (cd "$scratch" && unshare --mount --map-root-user sh -c '
        mount -t tmpfs hidden "$1" || exit 1
        case "$2/" in "$1"/*) ;; *) mount -t tmpfs hidden "$2" || exit 1 ;; esac
        shift 2
        exec "$@"' sh "$top" "$build" "${command[@]}")
  else
    (cd "$scratch" && "${command[@]}")
  fi
}

no_build_paths() {  # the program looks up no library in the build folder
  local dynamic
  dynamic=$(readelf -d "$installed/$program") || return 1
  if grep -E '\((RPATH|RUNPATH)\)' <<< "$dynamic" | grep -F "$build"; then
    echo "the installed program still has a run path into $build"
    return 1
  fi
}

prints_version() {
  local text
  text=$(run_installed --version) || return 1
  printf '%s\n' "$text"
  grep -qx "Tevrin $version" <<< "$text"
}

writes_screenshot() {  # a PNG signature, then IHDR with width and height 400
  local picture="$scratch/screenshot.png"
  run_installed --screenshot "$picture" || return 1
  local header
  header=$(od -An -tx1 -N24 "$picture" | tr -d ' \n')
  [[ $header == 89504e470d0a1a0a0000000d494844520000019000000190 ]] ||
    { echo "not a 400 x 400 PNG: $header"; return 1; }
}

speaks_languages() {  # the installed program finds its own translations, whatever the build left
  local english translated errors="$scratch/help-errors"
  english=$(LC_ALL=C.UTF-8 LANGUAGE= run_installed --help | sed -n 2p) || return 1
  for language in "${languages[@]}"; do
    translated=$(LC_ALL= LANG="${language}_$(tr a-z A-Z <<< "$language").UTF-8" LANGUAGE= \
                 run_installed --help 2>"$errors" | sed -n 2p) || return 1
    if [[ -s "$errors" || "$translated" == "$english" ]]; then
      echo "--help under $language: '$translated' $(cat "$errors")"
      return 1
    fi
    printf '%s: %s\n' "$language" "$translated"
  done
}

check "the installed program has no run path into the build folder" no_build_paths
check "$program --help speaks ${languages[*]} from its installed translations" speaks_languages
check "$program --version prints Tevrin $version" prints_version
check "$program --screenshot writes a 400 x 400 PNG" writes_screenshot
checks_level_sets() {  # every game of the installed sets solvable, as --check says with exit 0
  local report
  report=$(run_installed --check "$installed"/share/tevrin/levels/*.tevrin) || { printf '%s\n' "$report"; return 1; }
  tail -n 1 <<< "$report"
}
check "$program --check passes the installed level sets" checks_level_sets

if [[ $failed -ne 0 ]]; then
  echo "check-install.sh: $failed of $((passed + failed)) checks failed"
  exit 1
fi
echo "check-install.sh: all $passed checks passed"
