# Closing the main window while the parallel zone slides ends the program at once, with status 0,
# from inside the animation's pump, with Form5 still on screen and the manual check not yet open.
source "$(dirname "$0")/lib.sh"

# Clicks at a point of a dialog's client area, in the program's pixels.
click_in() {
  geometry "$1"
  xdotool mousemove $((X + $2 * SCALE)) $((Y + $3 * SCALE)) click 1
}

# Waits for the message box of that title and answers it.
answer() {
  local box
  box=$(wait_window "$1")
  key_in "$box" Return
  wait_gone "$1"
}

start_program

# "Parallèlisme", a simple datum plane, the datum placed by three clicks on the bare drawing.
xdotool mousemove $(at 640 164) click 1
click_in "$(wait_window '^Type de référence$')" 100 108
click_in "$(wait_window '^Forme de la référence A$')" 148 164
answer '^Construction de la zone de référence$'
xdotool mousemove $(at 250 285) click 1
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
xdotool mousemove $(at 100 250) click 1
sleep 0.3
click_in "$form5" 160 128
sleep 0.3
xdotool mousemove $(at 400 250) click 1
sleep 0.3

# "Valider": the zone's explanation, then the animation, which lasts seconds.
click_in "$form5" 148 180
answer '^Zone de tolérance$'
sleep 1
kill -0 "$pid" || fail "the program ended before the close"
xdotool search --onlyvisible --name '^Vérification manuelle$' >/dev/null 2>&1 &&
  fail "the animation was over before the close"
closed=$(date +%s%N)
"$XDELETE" "$main"
wait_exit "$pid"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
# At once: the zone had seconds left to slide, which a program ending only after it would wait.
waited=$(( ($(date +%s%N) - closed) / 1000000 ))
[ "$waited" -lt 2000 ] || fail "the program ended ${waited} ms after the close"
echo "closed during the parallel zone: the program ended ${waited} ms later, with status 0"
