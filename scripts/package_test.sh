#!/usr/bin/env bash
# The Debian package, tried as a user gets it: makes it with `cpack -G DEB` in the normal build
# (build/, built already), checks what it holds and depends on, installs it with apt-get (so
# what it depends on comes from Debian), runs corvant-cli from a fresh home as an ordinary user
# (nobody, when run as root), checks the desktop files it installed, and removes it again, also
# when a step fails. Changes the system: run it in CI or on a machine of your own.
# Usage: scripts/package_test.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
app_id=io.github.corvant.Corvant

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

fail() {
  echo "package test: $*" >&2
  exit 1
}

if dpkg-query -W -f='${Status}' corvant 2>/dev/null | grep -q 'ok installed'; then
  fail "a corvant package is installed already; remove it first (apt-get remove corvant)"
fi

work=$(mktemp -d)
installed=0
cleanup() {
  local status=$?
  if [ $installed -eq 1 ]; then
    echo "package test: removing the package"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq -o DPkg::Lock::Timeout=120 corvant >/dev/null || status=1
  fi
  $SUDO rm -rf "$work"
  exit $status
}
trap cleanup EXIT

# --- Make the package ---
rm -f "$build"/corvant_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
debs=("$build"/corvant_*_"$(dpkg --print-architecture)".deb)
[ -f "${debs[0]}" ] || fail "cpack made no corvant_<version>_<arch>.deb in $build"
deb="$work/$(basename "${debs[0]}")"
cp "${debs[0]}" "$deb"
# apt's download user reads the file from here.
chmod 755 "$work"
chmod 644 "$deb"
echo "package test: $(basename "$deb")"

# --- What it holds and depends on ---
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in \
    ./usr/bin/corvant ./usr/bin/corvant-cli \
    ./usr/share/corvant/tables/tdchrt.dat ./usr/share/corvant/tables/rates.dat \
    ./usr/share/corvant/tables/stampbw.bmp \
    ./usr/share/corvant/examples/sample-list.txt \
    "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    ./usr/share/man/man1/corvant.1.gz ./usr/share/man/man1/corvant-cli.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^\./usr/share/corvant/help/.' <<<"$contents" || fail "the package holds no help pages"
outside=$(grep -v -e '^\./usr/' -e '^\./$' <<<"$contents" || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
depends=$(dpkg-deb -f "$deb" Depends)
echo "package test: Depends: $depends"
# dpkg-shlibdeps found the Qt and C++ libraries; the fonts are named by hand.
depend_names=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$depends")
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
           fonts-liberation2; do
  grep -qxF "$dep" <<<"$depend_names" || fail "the package does not depend on $dep"
done

# --- Debian's own checks, for the record only ---
if command -v lintian >/dev/null; then
  echo "package test: lintian says (not a failure):"
  lintian --tag-display-limit 0 "$deb" 2>&1 | sed 's/^/  /' || true
fi

# --- Install it ---
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=120 --no-install-recommends "$deb" \
  >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get could not install the package"; }
installed=1
touch "$work/installed"

for program in /usr/bin/corvant /usr/bin/corvant-cli; do
  [ -x "$program" ] || fail "$program is not installed"
  missing=$(ldd "$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program misses libraries: $missing"
done
desktop-file-validate "/usr/share/applications/$app_id.desktop" >"$work/dfv.log" 2>&1 || true
if [ -s "$work/dfv.log" ]; then
  cat "$work/dfv.log" >&2
  fail "desktop-file-validate does not accept the installed desktop entry"
fi
appstreamcli validate --no-net --strict "/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli does not accept the installed metainfo"
# The same files as a whole: the launchable entry and the icon the metainfo names are there.
mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate-tree --no-net "$work/tree" || fail "appstreamcli does not accept the tree"

# --- A user's first start and a sort, from a fresh home ---
home="$work/home"
mkdir "$home"
run_as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$home"
  run_as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
as_user() {
  (cd "$home" && "${run_as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "$@")
}
user_dir="$home/.local/share/corvant"

as_user /usr/bin/corvant-cli check-tables >"$work/check.log" 2>&1 ||
  { cat "$work/check.log" >&2; fail "corvant-cli check-tables failed for a new user"; }
for table in /usr/share/corvant/tables/*; do
  [ -f "$table" ] || continue
  name=$(basename "$table")
  cmp -s "$table" "$user_dir/tables/$name" ||
    fail "the first start did not copy $name into $user_dir/tables/"
done

as_user /usr/bin/corvant-cli sort --yes --report "$home/report.pdf" \
  /usr/share/corvant/examples/sample-list.txt >"$work/sort.log" 2>&1 ||
  { cat "$work/sort.log" >&2; fail "corvant-cli sort of the sample list failed"; }
cat "$work/sort.log"
[ -s "$user_dir/CVPrint" ] || fail "the sort result is not in $user_dir"
grep -qF "$user_dir/CVPrint" "$work/sort.log" || fail "the sort does not name $user_dir/CVPrint"
[ "$(head -c 5 "$home/report.pdf")" = "%PDF-" ] || fail "the sort wrote no PDF report"
if command -v pdffonts >/dev/null; then
  grep -q LiberationSans <<<"$(pdffonts "$home/report.pdf")" ||
    fail "the report is not set in Liberation Sans (the fonts the package depends on)"
fi
as_user /usr/bin/corvant-cli settings >"$work/settings.log" 2>&1 ||
  { cat "$work/settings.log" >&2; fail "corvant-cli settings failed"; }
grep -qF "$user_dir" "$work/settings.log" || fail "corvant-cli settings does not name $user_dir"

written=$(find /usr/share/corvant /usr/bin/corvant /usr/bin/corvant-cli -newer "$work/installed")
[ -z "$written" ] || fail "the programs wrote under /usr: $written"

# --- Remove it ---
DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq -o DPkg::Lock::Timeout=120 corvant >/dev/null
installed=0
for path in /usr/bin/corvant /usr/bin/corvant-cli /usr/share/corvant \
            "/usr/share/applications/$app_id.desktop"; do
  [ ! -e "$path" ] || fail "$path is left after removing the package"
done
[ -s "$user_dir/CVPrint" ] || fail "removing the package took the user's files"
echo "package test: passed"
