# Helpers of the end-to-end scripts: the program under test is $1, the close tool $2.
# With E2E_SHOTS set to a folder, every screenshot a script checks is also kept there.
set -euo pipefail
QUEVRIN=$(realpath "$1")
XDELETE=$(realpath "$2")
export QT_QPA_PLATFORM=xcb
# Device pixels to a pixel of the program, as QT_SCALE_FACTOR sets them.
SCALE=${SCALE:-1}
turquoise='#00FFFF' black='#000000' white='#FFFFFF'

pid=""
shots=0
work=$(mktemp -d)
cleanup() {
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$(basename "$0" .sh)${WM:+_$WM}-failed.png" 2>/dev/null || true
  fi
  exit 1
}

# With WM=openbox or WM=xfwm4 the script runs under a real window manager, started here on its
# display (which takes the manager with it when it ends). xfwm4 reads its settings over a
# session bus of its own.
case "${WM:-}" in
  '') ;;
  openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
  xfwm4) NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & ;;
  *) echo "FAIL: no window manager '$WM'" >&2; exit 1 ;;
esac
if [ -n "${WM:-}" ]; then
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Waits (up to $2 seconds, 20 unless told) for a window whose name matches, and prints its id.
wait_window() {
  local pattern=$1 id=""
  for _ in $(seq 1 $((${2:-20} * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$pattern'"
}

# True once no window of that name is shown, within $2 seconds (10 unless told).
gone_within() {
  for _ in $(seq 1 $((${2:-10} * 10))); do
    if ! shown "$1"; then
      sleep 0.3  # the modal loop returns a moment after its window goes
      return 0
    fi
    sleep 0.1
  done
  return 1
}

wait_gone() { gone_within "$1" || fail "window '$1' still open"; }

# Waits (up to about 10 s) for the program to end; its exit code goes to $exit_code.
wait_exit() {
  local p=$1
  for _ in $(seq 1 100); do
    if ! kill -0 "$p" 2>/dev/null; then
      set +e
      wait "$p"
      exit_code=$?
      set -e
      pid=""
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

# Closes the main window by its close box and expects the program to end with status 0.
end_program() {
  "$XDELETE" "$main"
  wait_exit "$pid"
  [ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
}

# Gives a window the keyboard focus (without a window manager nobody else does: a dialog opens
# with the focus still on the main window) and waits until the server says it has it.
focus() {
  for _ in $(seq 1 20); do
    xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.1
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && break
  done
  sleep 0.1
}

# Focuses a window and presses a key in it.
key_in() {
  focus "$1"
  xdotool key "$2"
}

# Waits for the message box of that title and answers it with OK.
answer() {
  local box
  box=$(wait_window "$1")
  key_in "$box" Return
  wait_gone "$1"
}

# Sets X, Y (the client area's top left corner on the screen), WIDTH and HEIGHT of a window;
# xwininfo, since xdotool miscounts the frame of a window manager.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
  Y=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')
  WIDTH=$(echo "$info" | awk '/Width:/ {print $2}')
  HEIGHT=$(echo "$info" | awk '/Height:/ {print $2}')
}

# Clicks at a point of a window's client area, in the program's pixels.
click_in() {
  local X Y WIDTH HEIGHT
  geometry "$1"
  xdotool mousemove $((X + $2 * SCALE)) $((Y + $3 * SCALE)) click 1
  sleep 0.3
}

# Types a text over what a field of a window holds: a click into the field at X Y (the
# program's pixels), all of it selected, the text typed.
type_in() {
  click_in "$1" "$2" "$3"
  focus "$1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$4"
  sleep 0.2
}

# Screen position of a point of the client area given in the program's pixels.
at() { echo $((cx + $1 * SCALE)) $((cy + $2 * SCALE)); }

# A press on the drawing. Two presses less than Qt's double-click time apart at one place would
# make a double click, which is no press: the pause keeps them apart.
press() {
  xdotool mousemove $(at "$1" "$2") click 1
  sleep 0.3
}

# Starts the program and sets $pid, $main and the screen position of its client area $cx, $cy.
# It runs in $work, where the Open dialog then opens.
start_program() {
  local attempt
  for attempt in 1 2; do
    (cd "$work" && exec "$QUEVRIN") &
    pid=$!
    main=""
    for _ in $(seq 1 200); do
      main=$(xdotool search --onlyvisible --name '^Quevrin' 2>/dev/null | head -1 || true)
      [ -n "$main" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$main" ] && break
    # A display whose number another server has just left can refuse the first connection:
    # a program that ended without a window gets one more start.
    kill -0 "$pid" 2>/dev/null && fail "no window named '^Quevrin'"
    wait "$pid" || true
    pid=""
    echo "start_program: the program ended without a window (attempt $attempt)" >&2
    sleep 1
  done
  [ -n "$main" ] || fail "the program did not start"
  sleep 0.2
  geometry "$main"
  # The menu bar lies above the 377-pixel client area.
  menu=$((HEIGHT - 377 * SCALE))
  wx=$X; wy=$Y
  cx=$wx; cy=$((wy + menu))
}

# A button of the frame "Spécification à étudier", by its caption.
specification() {
  local y
  case $1 in
    Planéité) y=44 ;;
    Cylindricité) y=76 ;;
    Inclinaison) y=132 ;;
    Parallèlisme) y=164 ;;
    Perpendicularité) y=196 ;;
    Coaxialité) y=252 ;;
    *) fail "no specification button '$1'" ;;
  esac
  xdotool mousemove $(at 640 $y) click 1
}

# The screen as it is now, to read pixels from: raw RGB bytes, row after row.
screenshot() {
  [ -n "${screen_width:-}" ] || screen_width=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
  import -window root -depth 8 "rgb:$work/shot.rgb"
  shots=$((shots + 1))
  if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    convert -size "${screen_width}x$(($(stat -c %s "$work/shot.rgb") / 3 / screen_width))" -depth 8 \
      "rgb:$work/shot.rgb" "$E2E_SHOTS/$(basename "$0" .sh)${WM:+_$WM}-$shots.png"
  fi
}

# Colour of a pixel of the last screenshot, at screen position X Y, as #RRGGBB.
pixel() {
  od -An -tx1 -j $((($2 * screen_width + $1) * 3)) -N3 "$work/shot.rgb" | tr -d ' \n' |
    tr a-f A-F | sed 's/^/#/'
}

# The pixel (X, Y) of the drawing, in the program's pixels, has the colour expected, or fails
# with what it shows.
check() {
  local got
  got=$(pixel $(at "$1" "$2"))
  [ "$got" = "$3" ] || fail "pixel ($1, $2) of the drawing is $got, expected $3 ($4)"
}

# The pixel (X, Y) of a window's client area, in the program's pixels, shows the colour expected
# on the screen: the window lies over whatever else is there.
check_in() {
  local X Y WIDTH HEIGHT got
  geometry "$1"
  got=$(pixel $((X + $2 * SCALE)) $((Y + $3 * SCALE)))
  [ "$got" = "$4" ] || fail "pixel ($2, $3) of $5 is $got, expected $4: not in front"
}

# Waits (up to 5 s) for the program to give a window the keyboard focus.
wait_focus() {
  for _ in $(seq 1 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2 has not the keyboard focus"
}

# Escape on every window of Qt's Open dialog, the dialog and a warning of its own ("Fichier
# introuvable", which bears the dialog's title), until none is left.
cancel_open_dialog() {
  local id
  for _ in 1 2 3 4; do
    shown '^(Open|Ouvrir)$' || return 0
    for id in $(xdotool search --onlyvisible --name '^(Open|Ouvrir)$' 2>/dev/null | tac); do
      key_in "$id" Escape
      sleep 0.3
    done
  done
  wait_gone '^(Open|Ouvrir)$'
}

# "Charger une image" and the file typed into Qt's Open dialog (in French: "Ouvrir"). The picture
# must then show its black pixel (X, Y) on the drawing. A file of $work is typed by its name
# alone: a whole path makes the dialog go to its folder, and on a loaded machine the listing has
# come late and emptied the name typed meanwhile, leaving the dialog open. Should the dialog stay
# open or the picture not be there all the same, it is all done once more.
load_picture() {
  local file=$1 open attempt
  [ "$(dirname "$file")" = "$work" ] && file=$(basename "$file")
  for attempt in 1 2; do
    [ "$attempt" -eq 1 ] || cancel_open_dialog
    xdotool mousemove $((wx + 105 * SCALE)) $((wy + menu / 2)) click 1
    open=$(wait_window '^(Open|Ouvrir)$')
    focus "$open"
    xdotool type --delay 10 "$file"
    sleep 0.2
    xdotool key Return
    if gone_within '^(Open|Ouvrir)$' 10; then
      screenshot
      [ "$(pixel $(at "$2" "$3"))" = "$black" ] && return 0
      echo "load_picture: $file not on the drawing (attempt $attempt)" >&2
      # The program's own message that it could not read what was typed.
      sleep 0.5
      if shown '^quevrin$'; then answer '^quevrin$'; fi
    else
      echo "load_picture: the Open dialog stayed open (attempt $attempt)" >&2
      screenshot  # kept with E2E_SHOTS, to see why
    fi
  done
  fail "the picture $file did not load"
}

# Waits (up to 90 s: an animation runs first) for the one "Vérification manuelle" on screen and
# prints its id: Form7 of the form tolerances (312 x 249 pixels) or Form8 of the orientation
# zones (312 x 110), as $1 says.
wait_tool_window() {
  local id X Y WIDTH HEIGHT height
  case $1 in 7) height=249 ;; 8) height=110 ;; *) fail "no tool window Form$1" ;; esac
  id=$(wait_window '^Vérification manuelle$' 90)
  sleep 0.3
  [ "$(xdotool search --onlyvisible --name '^Vérification manuelle$' | wc -l)" -eq 1 ] ||
    fail "more than one Vérification manuelle on screen"
  geometry "$id"
  [ "$WIDTH" -eq $((312 * SCALE)) ] && [ "$HEIGHT" -eq $((height * SCALE)) ] ||
    fail "Vérification manuelle is ${WIDTH}x$HEIGHT, not Form$1"
  echo "$id"
}

# Draws the part drawing of the roads into FILE: white paper, black outlines two pixels thick.
#  bloc (560 x 340): a block seen from the front. Its top face on rows 100-101 from x 40 to 301;
#    the step's riser on columns 300-301 down to the tread on rows 220-221 (x 300 to 331); a
#    30-degree slope from the tread's end (331.4, 220.5) down to the foot (470, 300.5); the
#    bottom on rows 300-301 in two coplanar faces, x 40 to 361 and 400 to 470, separated by a
#    groove (columns 360-361 and 400-401, floor on rows 276-277); the left face on columns
#    40-41; a bore seen end-on, the circle of radius 30 about (170, 200).
#  arbre (560 x 300): a stepped shaft seen from the side on the axis row 150 (a thin dash-dot
#    line from x 20 to 520). The large diameter between rows 90-91 and 210-211 from x 40 to 281,
#    its left end on columns 40-41; the step's shoulder on columns 280-281 from row 90 to 211;
#    the small diameter between rows 120-121 and 180-181 up to its end on columns 500-501; a
#    cross bore seen end-on, the circle of radius 20 about (110, 150).
draw_part() {
  case ${2:-bloc} in
    bloc)
      convert -size 560x340 xc:white +antialias -fill black \
        -draw "rectangle 40,100 301,101" -draw "rectangle 40,100 41,301" \
        -draw "rectangle 300,100 301,221" -draw "rectangle 300,220 331,221" \
        -draw "rectangle 40,300 361,301" -draw "rectangle 360,276 361,301" \
        -draw "rectangle 360,276 401,277" -draw "rectangle 400,276 401,301" \
        -draw "rectangle 400,300 470,301" \
        -stroke black -strokewidth 2 -draw "line 331.4,220.5 470,300.5" \
        -fill none -draw "circle 170,200 170,230" \
        "$1" ;;
    arbre)
      convert -size 560x300 xc:white +antialias -fill black \
        -draw "rectangle 40,90 281,91" -draw "rectangle 40,210 281,211" \
        -draw "rectangle 40,90 41,211" -draw "rectangle 280,90 281,211" \
        -draw "rectangle 280,120 501,121" -draw "rectangle 280,180 501,181" \
        -draw "rectangle 500,120 501,181" \
        -stroke black -strokewidth 2 -fill none -draw "circle 110,150 110,170" \
        -strokewidth 1 -draw "stroke-dasharray 24 4 4 4 line 20,150.5 520,150.5" \
        "$1" ;;
    *) fail "no part drawing '$2'" ;;
  esac
}

# "Planéité" in the frame "Spécification à étudier", OK on its instruction, presses at the start
# (x1, y1) and the end (x2, y2) of the face (pixels of the drawing), OK on the zone's explanation:
# the sweep is then running.
flatness_face() {
  specification Planéité
  answer '^Planéité$'
  press "$1" "$2"
  xdotool mousemove $(at "$3" "$4") click 1
  answer '^Planéité$'
}
