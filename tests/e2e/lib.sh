# Helpers of the end-to-end scripts: the program under test is $1, the close tool $2.
set -euo pipefail
QUEVRIN=$1
XDELETE=$2
export QT_QPA_PLATFORM=xcb
# Device pixels to a pixel of the program, as QT_SCALE_FACTOR sets them.
SCALE=${SCALE:-1}

fail() { echo "FAIL: $*" >&2; exit 1; }

# With WM=openbox the script runs under a real window manager, started here on its display
# (which takes the manager with it when it ends).
if [ "${WM:-}" = openbox ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

# Waits (up to about 20 s) for a window whose name matches, and prints its id.
wait_window() {
  local pattern=$1 id=""
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$pattern'"
}

# Waits (up to about 10 s) for the program to end; its exit code goes to $exit_code.
wait_exit() {
  local pid=$1
  for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      set +e
      wait "$pid"
      exit_code=$?
      set -e
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  fail "the program did not end"
}

# Focuses a window and presses a key in it (there is no window manager to give the focus).
key_in() {
  xdotool windowfocus "$1"
  sleep 0.2
  xdotool key "$2"
}

wait_gone() {
  for _ in $(seq 1 100); do
    if ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
      sleep 0.3  # the modal loop returns a moment after its window goes
      return 0
    fi
    sleep 0.1
  done
  fail "window '$1' still open"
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

# Screen position of a point of the client area given in the program's pixels.
at() { echo $((cx + $1 * SCALE)) $((cy + $2 * SCALE)); }

# Starts the program and sets $pid, $main and the screen position of its client area $cx, $cy.
start_program() {
  "$QUEVRIN" &
  pid=$!
  main=$(wait_window '^Quevrin')
  sleep 0.2
  # A window manager places the main window where it likes; the tool windows open at their
  # designed places toward the lower right, so the drawing goes to the top left as without one.
  if [ -n "${WM:-}" ]; then
    xdotool windowmove "$main" 0 0
    sleep 0.3
  fi
  geometry "$main"
  # The menu bar lies above the 377-pixel client area.
  menu=$((HEIGHT - 377 * SCALE))
  wx=$X; wy=$Y
  cx=$wx; cy=$((wy + menu))
}

# "Planéité" in the frame "Spécification à étudier", OK on its instruction, presses at the start
# (x1, y1) and the end (x2, y2) of the face (pixels of the drawing), OK on the zone's explanation:
# the sweep is then running.
flatness_face() {
  xdotool mousemove $(at 640 44) click 1
  local box
  box=$(wait_window '^Planéité$')
  key_in "$box" Return
  wait_gone '^Planéité$'
  xdotool mousemove $(at "$1" "$2") click 1
  sleep 0.3
  xdotool mousemove $(at "$3" "$4") click 1
  box=$(wait_window '^Planéité$')
  key_in "$box" Return
  wait_gone '^Planéité$'
}
