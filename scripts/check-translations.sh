#!/usr/bin/env bash
# Fails when a text of the game lacks its translation in a shipped language, or a translation
# stands for a text the game no longer has: lupdate is run over the sources into copies of the
# .ts files of translations/, and every entry it marks unfinished, vanished or obsolete is named.
#   scripts/check-translations.sh [LUPDATE]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root"/translations/*.ts "$work"/
# The folders and options of translations/CMakeLists.txt's update_translations.
(cd "$root" && "$lupdate" -silent -locations none -no-ui-lines app dialogs res library platform core -ts "$work"/*.ts) \
  2>"$work/lupdate.log"

status=0
# A call lupdate cannot give a context to is a text that no translator ever sees.
if grep 'tr() cannot be called without context' "$work/lupdate.log"; then
  status=1
fi
for ts in "$work"/*.ts; do
  # One line per message that is not done: its context, its kind and its source text.
  left=$(xmllint --xpath '//message[translation[@type="unfinished" or @type="vanished" or @type="obsolete"]]' "$ts" 2>/dev/null |
         grep -o '<source>[^<]*</source>\|type="[a-z]*"' | paste - - | sed 's/<\/*source>//g' || true)
  if [[ -n "$left" ]]; then
    status=1
    echo "translations/$(basename "$ts"): not done:"
    echo "$left" | sed 's/^/  /'
  fi
done
[[ $status -eq 0 ]] && echo "every text is translated in $(ls "$work"/*.ts | wc -l) languages"
exit $status
