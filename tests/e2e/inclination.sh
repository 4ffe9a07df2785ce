# An inclination as a pupil does it: the wizard for a simple datum plane, the datum placed on a
# black stroke, Form5's "Valider", the angle typed with a decimal comma in "Valeur de
# l'inclinaison", the animation to "Vérification manuelle". The zone then leans at 45.5 degrees
# from the datum's end 2, turquoise over the white, a second stroke still black under it.
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The datum's face on rows 250 and 251; a second stroke, columns 295 and 296, that the zone crosses.
convert -size 500x300 xc:white -fill black -draw "rectangle 40,250 460,251" \
  -draw "rectangle 295,100 296,200" "$work/face.png"

pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}

click_in() {
  geometry "$1"
  xdotool mousemove $((X + $2 * SCALE)) $((Y + $3 * SCALE)) click 1
}

answer() {
  local box
  box=$(wait_window "$1")
  key_in "$box" Return
  wait_gone "$1"
}

start_program

xdotool mousemove $((wx + 105 * SCALE)) $((wy + menu / 2)) click 1
open=$(wait_window '^(Open|Ouvrir)$')
xdotool windowfocus "$open"
sleep 0.2
xdotool type --delay 10 "$work/face.png"
xdotool key Return
wait_gone '^(Open|Ouvrir)$'

# "Inclinaison", then the wizard: a simple datum, a plane.
xdotool mousemove $(at 640 132) click 1
click_in "$(wait_window '^Type de référence$')" 100 108
click_in "$(wait_window '^Forme de la référence A$')" 148 164
answer '^Construction de la zone de référence$'

xdotool mousemove $(at 400 285) click 1
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
# End 1 at the left of the stroke, end 2 at its right.
xdotool mousemove $(at 100 250) click 1
sleep 0.3
click_in "$form5" 160 128
sleep 0.3
xdotool mousemove $(at 400 250) click 1
sleep 0.3

# "Valider" opens the angle dialog; the pupil types 45,5 over its "45".
click_in "$form5" 148 180
form6=$(wait_window '^Valeur de l.inclinaison$')
click_in "$form6" 92 60
xdotool windowfocus "$form6"
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 20 '45,5'
sleep 0.2
click_in "$form6" 92 92
answer '^Zone de tolérance$'

form8=""
for _ in $(seq 1 1200); do
  form8=$(xdotool search --onlyvisible --name '^Vérification manuelle$' 2>/dev/null | head -1 || true)
  [ -n "$form8" ] && break
  sleep 0.1
done
[ -n "$form8" ] || fail "Vérification manuelle did not open"
xdotool search --onlyvisible --name '^Valeur de l.inclinaison$' >/dev/null 2>&1 && fail "Form6 still shown"
sleep 0.5
import -window root "$work/shot.png"

turquoise='#00FFFF' black='#000000' white='#FFFFFF'
check() {
  local got
  got=$(pixel $(at "$1" "$2"))
  [ "$got" = "$3" ] || fail "pixel ($1, $2) of the drawing is $got, expected $3 ($4)"
}
# The zone runs from (400, 250) up and to the left, 150 pixels along it at (294.9, 143).
check 285 143 "$turquoise" "the band, 7 pixels beside its axis"
check 330 180 "$turquoise" "the band nearer its foot"
check 295 143 "$black" "the second stroke under the band"
check 296 143 "$black" "the second stroke under the band"
check 350 150 "$white" "the paper beside the band"
check 200 240 "$white" "the paper above the datum, where 45 degrees the other way would lie"

"$XDELETE" "$main"
wait_exit "$pid"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "inclination: 45,5 accepted; the band leans from the datum's end 2, turquoise, the stroke black"
