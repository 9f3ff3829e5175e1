#!/usr/bin/env bash
# Runs the README's walkthrough as written, on the programs of the build
# under test instead of the release build that its first line makes, and
# checks what each step shows.
#
#   walkthrough_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)

script=$(awk '/^## Walkthrough/ { inside = 1 } inside && /^```/ { fences++; next }
              inside && fences == 1 { print }' "$root/README.md" |
         grep -v '^cmake ' | sed "s|^kit=.*|kit=$build|")
[ -n "$script" ] || { echo "no walkthrough in README.md"; exit 1; }

out=$(cd "$root" && bash -euo pipefail -c "$script")
printf '%s\n' "$out"
expect() {
  grep -qF -- "$1" <<<"$out" || { echo "walkthrough output lacks: $1"; exit 1; }
}
expect "Soubor uspesne preveden."
expect "dlouhe[pozice++]^="
expect "char *VRAT_TEXT_CHEATU_TROK(void) {"
expect "unsigned char font[112]={24,60,102,"
expect "Kontrolni soucet OK"
expect "Datum: 5.3.1999  14:07"
expect "....."
expect "Soucet: 38"
