# Closing the main window while the flatness zone is sweeping ends the program at once.
source "$(dirname "$0")/lib.sh"

start_program
xdotool mousemove $((cx + 640)) $((cy + 44)) click 1
box=$(wait_window '^Planéité$')
key_in "$box" Return
wait_gone '^Planéité$'
xdotool mousemove $((cx + 80)) $((cy + 150)) click 1
sleep 0.3
xdotool mousemove $((cx + 420)) $((cy + 120)) click 1
box=$(wait_window '^Planéité$')
key_in "$box" Return
wait_gone '^Planéité$'

sleep 0.5  # well inside the sweep, which lasts seconds
kill -0 "$pid" || fail "the program ended before the close"
"$XDELETE" "$main"
wait_exit "$pid"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "closed during the sweep: the program ended at once"
