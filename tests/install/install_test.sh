#!/usr/bin/env bash
# The installed programs: `cmake --install` of a build into a fresh prefix, then corvant-cli run
# from there by a user with a fresh home. The first start copies the installed tables into the
# user's data folder, a later start leaves the user's changes alone, the tables check out, a sort
# of the installed sample list writes its results in the user's folder, --dir still names a
# program directory, and nothing is ever written under the prefix.
# Usage: tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # another user walks through it below
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "install_test: $*" >&2
  failures=$((failures + 1))
}
expect_eq() {  # WHAT ACTUAL EXPECTED
  [ "$2" = "$3" ] || fail "$1: got [$2], expected [$3]"
}
expect_file() { [ -f "$1" ] || fail "missing: $1"; }
expect_no() { [ ! -e "$1" ] || fail "should not exist: $1"; }

share=$prefix/share/corvant
cli=$prefix/bin/corvant-cli

# The layout.
for f in bin/corvant bin/corvant-cli; do
  [ -x "$prefix/$f" ] || fail "not an executable: $prefix/$f"
done
for f in tdchrt.dat nbmclist.dat rates.dat prefs.dat stampbw.bmp README.md PROVENANCE.md; do
  expect_file "$share/tables/$f"
done
expect_file "$share/help/contents.html"
expect_file "$share/help/topic1.html"
expect_file "$share/examples/sample-list.txt"
expect_no "$prefix/bin/tables"
expect_no "$prefix/bin/help"

# Every file and folder under the prefix with its time and size, to compare at the end.
listing() { find "$prefix" -printf '%p %T@ %s %m\n' | LC_ALL=C sort; }
listing >"$work/before"

export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME" "$work/cwd"
cd "$work/cwd"
user=$HOME/.local/share/corvant

# First start: the tables are copied, byte for byte.
out=$("$cli" settings)
expect_eq "settings, first line" "$(head -1 <<<"$out")" \
  "program directory: $user (the user's data folder)"
diff -r "$share/tables" "$user/tables" >/dev/null || fail "the user's tables differ from the installed ones"
expect_eq "help names the directory" "$("$cli" --help | tail -1)" \
  "Program directory: $user (the user's data folder)"
expect_eq "the desktop program's help names it too" "$("$prefix/bin/corvant" --help | tail -1)" \
  "Program directory: $user (the user's data folder)"

# The user keeps the sort key files (a change of prefs.dat) and loses a table: the next start
# keeps the change and brings the lost table back.
sed -i '5s/^f\r$/t\r/' "$user/tables/prefs.dat"
changed=$(cat "$user/tables/prefs.dat")
[ "$changed" != "$(cat "$share/tables/prefs.dat")" ] || fail "prefs.dat was not changed"
rm "$user/tables/fonts.dat"
out=$("$cli" check-tables) || fail "check-tables: status $?: $out"
expect_eq "check-tables" "$out" ""
expect_eq "the user's prefs.dat" "$(cat "$user/tables/prefs.dat")" "$changed"
cmp -s "$share/tables/fonts.dat" "$user/tables/fonts.dat" || fail "fonts.dat did not come back"

# A sort of the installed sample list: its results in the user's folder, nowhere else.
"$cli" sort --yes --quiet "$share/examples/sample-list.txt" || fail "sort: status $?"
expect_file "$user/CVPrint"
expect_file "$user/CVSort1.txt"
expect_no "$work/cwd/CVPrint"
"$cli" labels --output "$work/labels.pdf" || fail "labels: status $?"
expect_file "$work/labels.pdf"

# --dir: a program directory of the user's choosing, used as it is.
mkdir -p "$work/mine"
cp -r "$share/tables" "$work/mine/tables"
out=$("$cli" --dir "$work/mine" settings)
expect_eq "settings with --dir" "$(head -1 <<<"$out")" \
  "program directory: $work/mine (given with --dir)"
print_before=$(stat -c %Y.%s "$user/CVPrint")
"$cli" --dir "$work/mine" sort --yes --quiet "$share/examples/sample-comma.txt" ||
  fail "sort with --dir: status $?"
expect_file "$work/mine/CVPrint"
expect_eq "the user's CVPrint" "$(stat -c %Y.%s "$user/CVPrint")" "$print_before"
set +e
err=$("$cli" --dir "$work/none" check-tables 2>&1 >/dev/null)
status=$?
set -e
expect_eq "--dir of no folder: status" "$status" 2
expect_eq "--dir of no folder: message" "$err" \
  "corvant-cli: the program directory given with --dir does not exist: $work/none
Try 'corvant-cli --help'."

# XDG_DATA_HOME moves the user's folder.
XDG_DATA_HOME=$work/xdg "$cli" check-tables >/dev/null || fail "check-tables with XDG_DATA_HOME"
expect_file "$work/xdg/corvant/tables/tdchrt.dat"

# An install that lost its tables: a user without tables of their own is told what is missing.
cp -a "$prefix" "$work/broken"
rm -r "$work/broken/share/corvant/tables"
set +e
err=$(HOME=$work/home2 "$work/broken/bin/corvant-cli" check-tables 2>&1 >/dev/null)
status=$?
set -e
expect_eq "no installed tables: status" "$status" 1
expect_eq "no installed tables: message" "$err" \
  "corvant-cli: the installed tables are missing: $work/broken/share/corvant/tables does not exist; install Corvant again, or name a program directory with --dir"
expect_no "$work/home2"

# The desktop program's command line, read before any window (no screen needed).
gui=$prefix/bin/corvant
expect_eq "corvant --version" "$("$gui" --version)" "corvant $("$cli" --version | cut -d' ' -f2)"
for args in "--colour" "one.txt two.txt" "--dir $work/none"; do
  set +e
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$gui" $args 2>&1 >/dev/null)
  status=$?
  set -e
  expect_eq "corvant $args: status" "$status" 2
  expect_eq "corvant $args: hint" "$(tail -1 <<<"$err")" "Try 'corvant --help'."
done
set +e
err=$(HOME=$work/home2 env -u DISPLAY -u WAYLAND_DISPLAY "$work/broken/bin/corvant" 2>&1)
status=$?
set -e
expect_eq "corvant without installed tables: status" "$status" 1
expect_eq "corvant without installed tables: message" "$err" \
  "corvant: the installed tables are missing: $work/broken/share/corvant/tables does not exist; install Corvant again, or name a program directory with --dir"

# A portable folder that its user may not write in (root writes everywhere, so this runs as
# nobody): the user's own folder is the program directory, and the folder's tables go there.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  mkdir -p "$work/portable" "$work/nobody"
  cp "$cli" "$work/portable/"
  cp -r "$share/tables" "$work/portable/tables"
  chown nobody "$work/nobody"
  as_nobody() { HOME=$work/nobody setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  out=$(as_nobody "$work/portable/corvant-cli" settings)
  expect_eq "read-only portable folder" "$(head -1 <<<"$out")" \
    "program directory: $work/nobody/.local/share/corvant (the user's data folder)"
  diff -r "$work/portable/tables" "$work/nobody/.local/share/corvant/tables" >/dev/null ||
    fail "the portable tables were not copied for nobody"
  expect_eq "portable folder untouched" "$(ls -A "$work/portable")" "corvant-cli
tables"
fi

# Nothing was written under the prefix.
listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "files under the prefix changed"

if [ "$failures" -gt 0 ]; then
  echo "install_test: $failures failure(s)" >&2
  exit 1
fi
echo "install_test: the installed programs work in the user's folder"
