#!/usr/bin/env bash
# Runs the README as written and checks what its walkthrough shows.
#
#   walkthrough_test.sh            from the source root, as a newcomer would:
#                                  the Quick start's first command, then
#                                  every line of the Walkthrough
#   walkthrough_test.sh BUILD_DIR  the Walkthrough on the programs of the
#                                  build under test: its build line left out,
#                                  `kit` set to BUILD_DIR, and its scratch
#                                  folder made inside BUILD_DIR and removed
#
# The lines run one after the other in one shell, so that `cd` and variables
# carry over, and the first one that fails fails the run (`set -e` alone
# would miss a failure on the left of `&&`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The lines of the first fenced block after the line HEADING of README.md.
block() {  # HEADING
  awk -v heading="$1" '$0 == heading { inside = 1; next }
    inside && /^```/ { if (fences++) exit; next }
    inside && fences == 1 { print }' "$root/README.md"
}

# Runs each line of SCRIPT in this shell, showing it first.
run_lines() {  # SCRIPT
  local line status
  while IFS= read -r line <&3; do
    printf '$ %s\n' "$line"
    eval "$line" 3<&- || {
      status=$?
      printf 'README line failed (status %d): %s\n' "$status" "$line" >&2
      return 1
    }
  done 3<<<"$1"
}

walkthrough=$(block '## Walkthrough')
[ -n "$walkthrough" ] || { echo "no walkthrough in README.md" >&2; exit 1; }
if [ $# -eq 0 ]; then
  quick_start=$(block '## Quick start' | head -n 1)
  [ -n "$quick_start" ] || { echo "no Quick start command in README.md" >&2; exit 1; }
  script=$quick_start$'\n'$walkthrough
else
  build=$(cd "$1" && pwd)
  script=$(grep -v '^cmake ' <<<"$walkthrough" | sed "s|^kit=.*|kit=$build|")
  # mktemp makes the walkthrough's scratch copy here, and whatever a failed
  # line leaves behind goes with this folder.
  export TMPDIR=$build/examples/walkthrough-tmp
  rm -rf "$TMPDIR"
  mkdir -p "$TMPDIR"
  trap 'rm -rf "$TMPDIR"' EXIT
fi

cd "$root"
out=$(run_lines "$script" | tee /dev/stderr)
expect() {
  grep -qF -- "$1" <<<"$out" || { echo "walkthrough output lacks: $1" >&2; exit 1; }
}
expect "Soubor uspesne preveden."
expect "dlouhe[pozice++]^="
expect "char *VRAT_TEXT_CHEATU_TROK(void) {"
expect "unsigned char font[112]={24,60,102,"
expect "Kontrolni soucet OK"
expect "Datum: 5.3.1999  14:07"
expect "....."
expect "Soucet: 38"
expect "bez chyb"
expect "Tento zdroj vypsal gramdump z prelozene gramatiky."
expect "souhlasi 19 z 19 souboru"
expect "DRMOL.XTR,OK,1.5,ne,1999-03-05,14:07"
if [ $# -gt 0 ] && [ -n "$(ls -A "$TMPDIR")" ]; then
  echo "the walkthrough left its scratch folder behind: $(ls -A "$TMPDIR")" >&2
  exit 1
fi
echo "the README's walkthrough ran as written"
