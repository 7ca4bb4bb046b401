#!/bin/bash
# Every game line that the README, `tevrin --help` and the man page show must be a game that can
# be won: a newcomer copies them first. Each one is checked with `tevrin --check`.
#
#   scripts/check-examples.sh [PROGRAM]     PROGRAM: the tevrin to run, by default build/app/tevrin
#
# Exit code 0 when every line found is a solvable game, 1 when one is not, 2 when the program
# is missing.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
tevrin=${1:-$top/build/app/tevrin}
if [ ! -x "$tevrin" ]; then
    echo "check-examples: no program at $tevrin: build it first, or name it" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A game line begins with its size digit and twelve coordinate digits, and its passage digits
# follow without a blank; a longer word around it (a key with "s0" behind it, say) is no line.
pattern='(?<![0-9A-Za-z])[357][0-9]{12}[0-9A-Fa-f]+(?![0-9A-Za-z])'

# Prints "LINE from SOURCE line N" for each game line of a text. The name that the text gives
# the line does not change the game; this one tells where it was found.
extract() {
    local source=$1 text=$2
    grep -noP "$pattern" "$text" | while IFS=: read -r number token; do
        printf '%s from %s line %s\n' "$token" "$source" "$number"
    done || true
}

extract README.md "$top/README.md" > "$work/found"
"$tevrin" --help > "$work/help.txt"
extract "tevrin --help" "$work/help.txt" >> "$work/found"
if [ -f "$top/data/tevrin.6" ]; then
    # Font changes such as \fB...\fR would stick to the line's first digit.
    sed -e 's/\\f[BIRP]//g' -e 's/\\f([A-Z][A-Z]//g' -e 's/\\-/-/g' "$top/data/tevrin.6" > "$work/tevrin.6"
    extract data/tevrin.6 "$work/tevrin.6" >> "$work/found"
else
    echo "check-examples: no data/tevrin.6 yet, skipped" >&2
fi

# Each line once: the same example in two places would be reported as a repeated key.
awk '!seen[$1]++' "$work/found" > "$work/examples.tevrin"
count=$(wc -l < "$work/examples.tevrin")
if [ "$count" -eq 0 ]; then
    echo "check-examples: no game line found in README.md, --help or data/tevrin.6" >&2
    exit 1
fi

if "$tevrin" --check "$work/examples.tevrin" > "$work/report"; then
    echo "check-examples: all $count example game lines can be won"
    exit 0
fi
# Each line that is not "ok", after the example it speaks of.
grep "^$work/examples.tevrin:" "$work/report" | grep -v ': ok, ' | while IFS= read -r entry; do
    rest=${entry#"$work/examples.tevrin:"}
    printf '%s\n    %s\n' "$(sed -n "${rest%%:*}p" "$work/examples.tevrin")" "${rest#*: }"
done || true
tail -n 1 "$work/report"
echo "check-examples: an example game line is not a game that can be won (see above)" >&2
exit 1
