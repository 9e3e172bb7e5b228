#!/usr/bin/env bash
# The Windows readme names the Qt source shipped beside the program: the .dsc in QT-SOURCE,
# every file it lists, and the Debian release its version is from; and it tells, in Italian,
# what SmartScreen shows for the unsigned program and what to click to go on.
# Usage: readme_test.sh LEGGIMI.txt QT-SOURCE
set -euo pipefail
readme=$(tr -s ' \n' '  ' <"$1")
dsc=$(ls "$2"/qt6-base_*.dsc)
status=0
says() { [[ "$readme" == *"$1"* ]] || { echo "FAIL: LEGGIMI.txt does not say: $1" >&2; status=1; }; }
says "$(basename "$dsc")"
for file in $(awk '/^Files:/ {on = 1; next} /^[^ ]/ {on = 0} on {print $3}' "$dsc"); do
  says "$file"
done
says "qt6-base di Debian $(sed -n 's/^Version: .*deb\([0-9]*\)u[0-9]*$/\1/p' "$dsc") con"
for text in "Windows ha protetto il PC" "Ulteriori informazioni" "Esegui comunque"; do says "\"$text\""; done
exit $status
