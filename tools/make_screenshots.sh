#!/usr/bin/env bash
# Makes the pictures of the README from the real program and the sample lists:
#   main-window.png           the main window with its Sort menu open
#   mail-type.png             Settings, Mail Type
#   field-identification.png  the field identification dialog over examples/sample-comma.txt
#   progress.png              the progress picture, caught while the program sorts a large list
#   report-summary.png        page 1 of the sort report of examples/sample-list.txt
#   labels.png                page 1 of the tray labels of that sort
# The desktop program runs under Xvfb, driven with xdotool and photographed with ImageMagick's
# import; the two printouts come from corvant-cli through pdftoppm. Everything runs in a temporary
# copy of the program directory (the executables, tables/ and help/ of the build) with HOME in a
# temporary folder, so nothing in the build, the project or the user's settings changes.
#
#   tools/make_screenshots.sh [BUILD_DIR [OUT_DIR]]       defaults: build and docs/images
#
# CORVANT_SHOT_KEEP=1 keeps the temporary folder, with every frame caught of the sort, and says
# where it is.
#
# Needs xvfb-run, xdotool, ImageMagick and poppler-utils (scripts/setup.sh installs them) and a
# build with corvant and corvant-cli.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# ---------------------------------------------------------------------------------------------
# Inside Xvfb: drive the desktop program. Arguments: the temporary folder and the output folder.
if [ "${1:-}" = "--inside" ]; then
  tmp=$2
  out=$3
  prog=$tmp/prog
  lists=$tmp/lists

  # Waits up to 20 seconds (or the tenths of a second given) for a visible window whose title
  # matches the pattern; prints its id.
  wait_window() {
    local id
    for _ in $(seq 1 "${2:-200}"); do
      id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
      if [ -n "$id" ]; then
        echo "$id"
        return 0
      fi
      sleep 0.1
    done
    echo "make_screenshots: no window \"$1\" appeared" >&2
    return 1
  }
  # Waits up to 20 seconds for a window to be gone from the screen.
  wait_gone() {
    for _ in $(seq 1 200); do
      if ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; then return 0; fi
      sleep 0.1
    done
    echo "make_screenshots: window $1 stayed on the screen" >&2
    return 1
  }
  # The part of the screen that a window covers, with whatever lies over it (an open menu).
  shoot_area_of() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  }
  # Chooses the file in the file dialog of a run command: types its whole path.
  choose_file() {
    local dialog
    dialog=$(wait_window '^Select File To ')
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 2 "$1"
    xdotool key Return
    wait_gone "$dialog"
  }
  focus() {
    xdotool windowfocus --sync "$1"
    sleep 0.2
  }

  (cd "$prog" && exec ./corvant) &
  pid=$!
  main=$(wait_window '^Corvant$')
  # The welcome dialog loads the tables; a key dismisses it (its timer may have been quicker).
  if welcome=$(wait_window '^Welcome$' 30 2>/dev/null); then
    sleep 1
    if xdotool search --onlyvisible --name '^Welcome$' >/dev/null 2>&1; then
      focus "$welcome"
      xdotool key space
      wait_gone "$welcome"
    fi
  fi
  sleep 0.5

  # The main window with its Sort menu open.
  focus "$main"
  xdotool key alt+s
  sleep 0.8
  shoot_area_of "$main" "$out/main-window.png"
  xdotool key Escape
  sleep 0.3

  # Settings, Mail Type (the first item of the Settings menu).
  focus "$main"
  xdotool key alt+t
  sleep 0.5
  xdotool key Return
  dialog=$(wait_window '^Mail Type$')
  sleep 0.8
  import -window "$dialog" "$out/mail-type.png"
  focus "$dialog"
  xdotool key Escape
  wait_gone "$dialog"

  # Sort One List on a comma-delimited list with the city and state in one field: the field
  # identification dialog, photographed and cancelled.
  focus "$main"
  xdotool key ctrl+s
  choose_file "$lists/sample-comma.txt"
  dialog=$(wait_window 'sample-comma\.txt$')
  sleep 0.8
  import -window "$dialog" "$out/field-identification.png"
  focus "$dialog"
  xdotool key Escape
  wait_gone "$dialog"
  sleep 0.3

  # Sort One List on a large list. The program reads and sorts it in a fraction of a second, so
  # it is stopped (SIGSTOP) for each photograph and let on (SIGCONT) for a few milliseconds
  # between them; the X server keeps the window as the program last drew it. The photographs
  # end when the printer dialog of the report comes up; it is cancelled, nothing is printed.
  # A busy machine can hand the program longer slices than asked for: then it is tried again.
  # The picture is a frame with a pass sticker (the only coloured thing in the window) and both
  # letters and trays in the step drawing, from the middle of those. The step drawing lies at
  # (6, 43) of the client area, below the menu bar: its first letter covers (106..146, 90..98)
  # of the window, its first tray (76..91, 164..174).
  dark() {
    awk -v m="$(convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:)" \
      'BEGIN { exit !(m < 0.5) }'
  }
  corvant_pid=$(xdotool getwindowpid "$main")
  for attempt in 1 2 3 4 5; do
    frames=$tmp/frames$attempt
    mkdir -p "$frames"
    focus "$main"
    xdotool key ctrl+s
    choose_file "$lists/big-list.txt"
    dialog=$(wait_window 'big-list\.txt$')
    sleep 0.5
    focus "$dialog"
    # OK is pressed while the program is stopped: xdotool's own pause after a key would give
    # it time enough for the whole sort.
    kill -STOP "$corvant_pid"
    xdotool key Return
    for i in $(seq -w 1 500); do
      kill -CONT "$corvant_pid"
      sleep 0
      kill -STOP "$corvant_pid"
      import -window "$main" "$frames/$i.png" 2>/dev/null || true
      if xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1; then
        rm -f "$frames/$i.png"  # the dialog may be half on the window
        break
      fi
    done
    kill -CONT "$corvant_pid"
    dialog=$(wait_window '^Print$')
    focus "$dialog"
    xdotool key Escape
    wait_gone "$dialog"
    halfway=()
    for f in "$frames"/*.png; do
      [ -e "$f" ] || continue
      saturation=$(convert "$f" -colorspace HSL -channel G -separate +channel \
        -format '%[fx:mean]' info:)
      awk -v s="$saturation" 'BEGIN { exit !(s > 0.002) }' || continue
      if dark "$f" 40x8+106+90 && dark "$f" 15x10+76+164; then halfway+=("$f"); fi
    done
    echo "make_screenshots: sort $attempt: $(ls "$frames" | wc -l) frames, ${#halfway[@]}" \
      "with a pass sticker, letters and trays"
    if [ ${#halfway[@]} -gt 0 ]; then
      cp "${halfway[$(( ${#halfway[@]} / 2 ))]}" "$out/progress.png"
      break
    fi
  done
  if [ ${#halfway[@]} -eq 0 ]; then
    echo "make_screenshots: no frame caught the progress picture; progress.png not made" >&2
  fi

  focus "$main"
  xdotool key ctrl+e
  wait "$pid" || true
  exit 0
fi

# ---------------------------------------------------------------------------------------------
# Outside: prepare the program directory, run the desktop part under Xvfb, print the printouts.
build=$(cd "${1:-$root/build}" && pwd)
mkdir -p "${2:-$root/docs/images}"
out=$(cd "${2:-$root/docs/images}" && pwd)

for tool in xvfb-run xdotool import convert pdftoppm; do
  if ! command -v "$tool" >/dev/null; then
    echo "make_screenshots: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done
for file in corvant corvant-cli tables help; do
  if [ ! -e "$build/$file" ]; then
    echo "make_screenshots: $build/$file is missing: build the project first" >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
trap '[ -n "${CORVANT_SHOT_KEEP:-}" ] || rm -rf "$tmp"' EXIT
mkdir -p "$tmp/prog" "$tmp/lists" "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp -r "$build/corvant" "$build/corvant-cli" "$build/tables" "$build/help" "$tmp/prog/"
cp "$root"/examples/*.txt "$tmp/lists/"
# A large list: sixteen copies of the sample list (15,712 pieces, under the 16,000 of a run).
for _ in $(seq 1 16); do cat "$root/examples/sample-list.txt"; done >"$tmp/lists/big-list.txt"

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
export XDG_CACHE_HOME=$tmp/home/.cache XDG_RUNTIME_DIR=$tmp/runtime
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" --inside "$tmp" "$out"

# The printouts, by corvant-cli in the same program directory.
cli=$tmp/prog/corvant-cli
"$cli" --dir "$tmp/prog" sort --yes --quiet --report "$tmp/report.pdf" "$tmp/lists/sample-list.txt"
"$cli" --dir "$tmp/prog" labels --output "$tmp/labels.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$tmp/report.pdf" "$out/report-summary"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$tmp/labels.pdf" "$out/labels"

if [ -n "${CORVANT_SHOT_KEEP:-}" ]; then echo "make_screenshots: temporary folder kept: $tmp"; fi
echo "make_screenshots: pictures in $out:"
ls -l "$out"
