#!/usr/bin/env bash
# End-to-end test of the desktop program: the real corvant executable on its own X server
# (Xvfb), driven with xdotool as a person would. It sorts the sample list to a PDF report (no
# printer installed: the print dialog proposes LIST-report.pdf beside the list) and checks the
# report's pages and the saved sort result.
#
#   menu  Sort One List from the menu (Ctrl+S), the list typed into the file dialog; the
#         preferences ask for the sort key file under a name chosen in a save dialog.
#   drop  The list dragged from another program and dropped on the main window (no file dialog);
#         the shipped preferences, which ask for no sort key file.
#
# Usage: sort_e2e.sh menu|drop BUILD_DIR SOURCE_DIR
#   BUILD_DIR holds corvant, corvant-cli, corvant_drag_source, tables/ and help/.
# With CORVANT_SCREENSHOTS naming a folder, pictures of the screen are saved there: with the
# field dialog up (if it comes), with the print dialog up, and after the run. Each wait gives up
# after CORVANT_E2E_WAIT seconds (60); normally the whole test takes a second or two.
set -euo pipefail

mode=${1:?mode: menu or drop}
build=$(cd "${2:?build dir}" && pwd)
source=$(cd "${3:?source dir}" && pwd)
wait_limit=${CORVANT_E2E_WAIT:-60}
case "$mode" in menu | drop) ;; *) echo "unknown mode: $mode" >&2; exit 2 ;; esac
for tool in Xvfb xdotool pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup.sh)" >&2; exit 2; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/corvant-e2e-$mode.XXXXXX")
xvfb_pid="" corvant_pid="" source_pid=""
started=$(date +%s%N)

cleanup() {
  local status=$?
  set +e
  trap - EXIT INT TERM
  for pid in "$source_pid" "$corvant_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

visible_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\""
  done
}

fail() {
  echo "FAIL ($mode): $*" >&2
  echo "Visible windows:" >&2
  visible_windows >&2 || true
  echo "X server (${DISPLAY:-none}):" >&2
  cat "$tmp/xvfb.log" >&2 || true
  if [ -n "$corvant_pid" ]; then
    echo "corvant's output:" >&2
    cat "$tmp/corvant.log" >&2 || true
  fi
  # A picture of the screen at the failure, beside the test's other output.
  if command -v import >/dev/null && [ -n "${DISPLAY:-}" ]; then
    import -window root "$PWD/e2e_${mode}_failure.png" 2>/dev/null &&
      echo "Screen at the failure: $PWD/e2e_${mode}_failure.png" >&2
  fi
  exit 1
}

# The first visible window whose title matches the pattern, or nothing.
find_window() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n 1; }
no_window() { [ -z "$(find_window "$1")" ]; }

# Waits until COMMAND succeeds; fails naming WHAT after the wait limit.
wait_until() {
  local what=$1
  shift
  local deadline=$(($(date +%s) + wait_limit))
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "no $what after ${wait_limit} s"
    sleep 0.05
  done
}

# Waits for a visible window with this exact title and prints its id.
wait_window() {
  local title=$1 id=""
  local deadline=$(($(date +%s) + wait_limit))
  until id=$(find_window "^$(regex "$title")\$") && [ -n "$id" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "no window \"$title\" after ${wait_limit} s"
    corvant_running || fail "corvant ended while waiting for \"$title\""
    sleep 0.05
  done
  echo "$id"
}

screenshot() {
  if [ -n "${CORVANT_SCREENSHOTS:-}" ] && command -v import >/dev/null; then
    import -window root "$CORVANT_SCREENSHOTS/e2e_${mode}_$1.png"
  fi
}
regex() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
corvant_running() { kill -0 "$corvant_pid" 2>/dev/null; }
# Keys go where the X input focus is (there is no window manager to give it).
keys_to() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || return 1
  xdotool key --clearmodifiers "$@"
}

# --- An X server of the test's own, on the first free display. It must not reset when its last
# client leaves (-noreset): a client that comes during the reset (the program, after a probe
# of xdotool's) is turned away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" \
  >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_until "X server" grep -q . "$tmp/display"
export DISPLAY=":$(head -n 1 "$tmp/display")"
# Qt on that server (the test runner may ask for offscreen), with a home and user settings of
# its own, and no printer: no print server to ask, so the print dialog offers a PDF file.
export QT_QPA_PLATFORM=xcb
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
export CUPS_SERVER="$tmp/no-print-server"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER PRINTER LPDEST

# --- The program folder: a copy of the executable with its tables and help pages (the program's
# folder is the executable's own), and the list in a folder of its own.
mkdir -p "$tmp/program" "$tmp/lists" "$tmp/cli"
cp "$build/corvant" "$tmp/program/"
cp -r "$build/tables" "$build/help" "$tmp/program/"
list="$tmp/lists/sample-list.txt"
cp "$source/examples/sample-list.txt" "$list"
pdf="$tmp/lists/sample-list-report.pdf"
keys="$tmp/program/CVSort1.txt"
# Preferences, lines 4 and 5: a sort key file, under the name of its save dialog.
set_sort_key_prefs() {  # tables folder, line 4, line 5
  awk -v four="$2" -v five="$3" 'NR == 5 { $0 = four "\r" } NR == 6 { $0 = five "\r" } 1' \
    "$1/prefs.dat" >"$1/prefs.new" && mv "$1/prefs.new" "$1/prefs.dat"
}
[ "$mode" = drop ] || set_sort_key_prefs "$tmp/program/tables" t f

(cd "$tmp" && exec "$tmp/program/corvant" >"$tmp/corvant.log" 2>&1) &
corvant_pid=$!
main=$(wait_window "Corvant")

# The welcome splash goes on a key (or after 5 s by itself).
if welcome=$(find_window '^Welcome$') && [ -n "$welcome" ]; then
  keys_to "$welcome" space || true
fi
wait_until "end of the welcome splash" no_window '^Welcome$'

if [ "$mode" = menu ]; then
  # Sort One List: Ctrl+S, again if the key came before the window could take it.
  chooser=""
  deadline=$(($(date +%s) + wait_limit))
  while [ -z "$chooser" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "Ctrl+S opened no file dialog"
    keys_to "$main" ctrl+s || true
    for _ in $(seq 40); do
      chooser=$(find_window '^Select File To Sort$') && [ -n "$chooser" ] && break
      sleep 0.05
    done
  done
  xdotool windowfocus --sync "$chooser"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --clearmodifiers --delay 2 "$list"
  xdotool key --clearmodifiers Return
else
  "$build/corvant_drag_source" "$list" >"$tmp/source.log" 2>&1 &
  source_pid=$!
  drag_window=$(wait_window "Drag source")
  eval "$(xdotool getwindowgeometry --shell "$main")"
  target_x=$((X + WIDTH / 2)) target_y=$((Y + HEIGHT / 2))
  # Press on the source, move over the main window in steps (each move lets the windows trade
  # their drag messages), release. A drop that came before the window answered is tried again.
  for attempt in 1 2 3; do
    : >"$tmp/source.log"
    xdotool mousemove --sync 80 50
    xdotool mousedown 1
    wait_until "start of the drag" grep -q "drag started" "$tmp/source.log"
    for step in $(seq 1 10); do
      xdotool mousemove $((80 + (target_x - 80) * step / 10)) $((50 + (target_y - 50) * step / 10))
      sleep 0.03
    done
    for nudge in 4 8 12; do
      xdotool mousemove $((target_x + nudge)) "$target_y"
      sleep 0.1
    done
    xdotool mouseup 1
    wait_until "end of the drag" grep -q "drop " "$tmp/source.log"
    grep -q "drop accepted" "$tmp/source.log" && break
    [ "$attempt" -lt 3 ] || fail "the main window refused the dropped list three times"
  done
  : "$drag_window"
fi

# The field identification dialog (titled with the list's name) when the fields need a look,
# then the print dialog. A dropped list has no file dialog.
field_title="^$(regex "$list")\$"
deadline=$(($(date +%s) + wait_limit))
while :; do
  printer=$(find_window '^Print$')
  [ -n "$printer" ] && break
  fields=$(find_window "$field_title")
  if [ -n "$fields" ]; then
    screenshot field_dialog
    keys_to "$fields" Return || true
    wait_until "end of the field dialog" no_window "$field_title"
  fi
  if [ "$mode" = drop ] && [ -n "$(find_window '^Select File To Sort$')" ]; then
    fail "the dropped list was asked for in a file dialog"
  fi
  corvant_running || fail "corvant ended before the print dialog"
  [ "$(date +%s)" -lt "$deadline" ] || fail "no print dialog after ${wait_limit} s"
  sleep 0.05
done
screenshot print_dialog
keys_to "$printer" Return

# The report is printed, then the sort key file's save dialog proposes its name in the program
# folder and Return takes it.
report_done() {
  if output=$(find_window '^Select Output File$') && [ -n "$output" ]; then
    screenshot sort_key_dialog
    keys_to "$output" Return || true
    return 1
  fi
  pdfinfo "$pdf" >/dev/null 2>&1 && [ -f "$tmp/program/CVPrint" ] &&
    { [ "$mode" = drop ] || [ -f "$keys" ]; } && no_window '^Printing$' && no_window '^Print$'
}
wait_until "report at $pdf" report_done
screenshot after_run

# Exit (Ctrl+E) is taken only once the command is over: the program ends with status 0.
deadline=$(($(date +%s) + wait_limit))
while corvant_running; do
  [ "$(date +%s)" -lt "$deadline" ] || fail "Exit did not end the program"
  keys_to "$main" ctrl+e 2>/dev/null || true
  for _ in $(seq 20); do corvant_running || break; sleep 0.05; done
done
status=0
wait "$corvant_pid" || status=$?
corvant_pid=""
[ "$status" -eq 0 ] || fail "corvant ended with status $status"
ran_ms=$((($(date +%s%N) - started) / 1000000))

# --- The report: the summary page holds every text of the worked example's first page (the
# same list and settings), every page after it carries its page number, and every word of the
# worked example is printed somewhere: the sheet size of the print dialog (A4 where Qt has no
# printer to ask) sets the page breaks, where the worked example is on whole Letter sheets.
example="$source/tests/data/report/letters-regular.json"
words() { tr -s ' \t\r\f\n' '\n' | grep -v '^$' | grep -v '{DATE}' | sort -u; }
example_words() {  # page number, or "all"
  awk -v want="$1" '
    /\{"number": / { page++ }
    /"text": "/ && (want == "all" || page == want) {
      s = $0
      sub(/.*"text": "/, "", s)
      sub(/", "y".*/, "", s)
      gsub(/\\"/, "\"", s)
      gsub(/\\\\/, "\\", s)
      # The running headers are checked page by page: their numbers follow the sheet size.
      if (want == "all" && s ~ / - Page [0-9]+$/) next
      print s
    }' "$example" | words
}
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 2 ] || fail "the report has ${pages:-no} pages"
example_words 1 >"$tmp/expected1"
example_words all >"$tmp/expected"
[ "$(wc -l <"$tmp/expected1")" -gt 100 ] || fail "the worked example's first page was not read"
pdftotext -f 1 -l 1 "$pdf" - | words >"$tmp/printed1"
missing=$(comm -23 "$tmp/expected1" "$tmp/printed1" | tr '\n' ' ')
[ -z "$missing" ] || fail "page 1 lacks: $missing"
pdftotext "$pdf" - | words >"$tmp/printed"
missing=$(comm -23 "$tmp/expected" "$tmp/printed" | tr '\n' ' ')
[ -z "$missing" ] || fail "the report lacks: $missing"
for ((p = 2; p <= pages; p++)); do
  text=$(pdftotext -f "$p" -l "$p" "$pdf" -)
  grep -q "^Corvant Bulk Mail Sort Report - .* - Page $p\$" <<<"$text" ||
    fail "page $p has no header with its number"
done

# --- The saved sort result: one list, 982 pieces read, 2 rejected, nonautomation letters; and
# the very files corvant-cli saves for the same list and tables.
saved="$tmp/program/CVPrint"
head_lines=$(head -n 5 "$saved" | tr -d '\r' | paste -sd '|')
[ "$head_lines" = "1|982|2|RNAL|STD LTRS NON-OCR" ] || fail "CVPrint begins $head_lines"
cp -r "$build/tables" "$tmp/cli/"
[ "$mode" = drop ] || set_sort_key_prefs "$tmp/cli/tables" t t
"$build/corvant-cli" --dir "$tmp/cli" sort --quiet --yes --report "$tmp/cli/report.pdf" "$list" \
  >"$tmp/cli.log" 2>&1 || fail "corvant-cli sort failed: $(cat "$tmp/cli.log")"
cmp -s "$saved" "$tmp/cli/CVPrint" || fail "CVPrint differs from corvant-cli's"
# The same report as corvant-cli's, word for word (both on US Letter: the desktop's PDF too,
# with no printer installed). Page by page they may differ by a line, as their printable areas
# differ by the printer's margins.
pdftotext "$pdf" - | words >"$tmp/desktop_words"
pdftotext "$tmp/cli/report.pdf" - | words >"$tmp/cli_words"
cmp -s "$tmp/desktop_words" "$tmp/cli_words" ||
  fail "the report's words differ from corvant-cli's: $(diff "$tmp/desktop_words" "$tmp/cli_words" | head -6)"
for size in "$pdf" "$tmp/cli/report.pdf"; do
  pdfinfo "$size" | grep -q '^Page size: *612 x 792 pts (letter)' || fail "$size is not on US Letter"
done
if [ "$mode" = drop ]; then
  [ ! -e "$keys" ] || fail "a sort key file was written, though the preferences ask for none"
else
  cmp -s "$keys" "$tmp/cli/CVSort1.txt" || fail "CVSort1.txt differs from corvant-cli's"
  [ "$(wc -l <"$keys")" -eq 982 ] || fail "CVSort1.txt has $(wc -l <"$keys") lines, not one a record"
fi

echo "PASS ($mode): $pages report pages, saved files as corvant-cli's, $((ran_ms / 1000)).$(printf %03d $((ran_ms % 1000))) s"
