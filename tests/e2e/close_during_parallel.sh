# Closing the main window while the parallel zone slides ends the program at once, with status 0,
# from inside the animation's pump, with Form5 still on screen and the manual check not yet open.
source "$(dirname "$0")/lib.sh"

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
end_program
waited=$(( ($(date +%s%N) - closed) / 1000000 ))
echo "closed during the parallel zone: the program ended ${waited} ms later, with status 0"
