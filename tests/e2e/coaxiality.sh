# A coaxiality as a pupil does it, with the real dialogs and message boxes: a picture of a
# shaft, "Coaxialité", the wizard, the datum cylinder placed by presses, its "Valider", the
# toleranced cylinder placed by presses, its "Valider"; the zone then lies turquoise on the
# datum's line over the paper, the strokes black under it, and the datum cylinder is gone.
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# White; the outlines of a shaft (rows 100 and 180) and a shoulder crossing it at x 400.
convert -size 560x300 xc:white -fill black \
  -draw "rectangle 40,100 520,101" -draw "rectangle 40,180 520,181" \
  -draw "rectangle 400,100 401,181" "$work/arbre.png"

pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}

# Presses a point of a dialog's client area given in the program's pixels.
click_in() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  geometry "$1"
  xdotool mousemove $((X + $2 * SCALE)) $((Y + $3 * SCALE)) click 1
}

# OK on the instruction titled $1.
ok_on() {
  local box
  box=$(wait_window "$1")
  key_in "$box" Return
  wait_gone "$1"
}

press() {
  xdotool mousemove $(at "$1" "$2") click 1
  sleep 0.3
}

start_program

xdotool mousemove $((wx + 105 * SCALE)) $((wy + menu / 2)) click 1
open=$(wait_window '^(Open|Ouvrir)$')
xdotool windowfocus "$open"
sleep 0.2
xdotool type --delay 10 "$work/arbre.png"
xdotool key Return
wait_gone '^(Open|Ouvrir)$'

# "Coaxialité" in the frame, then the wizard's simple datum.
xdotool mousemove $(at 640 252) click 1
form2=$(wait_window '^Type de référence$')
click_in "$form2" 100 108
ok_on '^Construction de la zone de référence$'

# The datum cylinder along row 140 from x 60 to x 260: the point outside the material first,
# then end 1, then end 2 with "Placer le coté 2".
press 200 60
ok_on '^Création de la référence$'
form9=$(wait_window '^Placer la référence$')
press 60 140
click_in "$form9" 170 128
press 260 140
click_in "$form9" 148 188

# The toleranced cylinder, from x 300 to x 500 on row 150, then its "Valider".
form11=$(wait_window "^Création de l'axe spécifié$")
press 300 150
click_in "$form11" 160 128
press 500 150
click_in "$form11" 140 188
wait_gone "^Création de l'axe spécifié$"
sleep 0.3
import -window root "$work/shot.png"

turquoise='#00FFFF' black='#000000' white='#FFFFFF'
check() {
  local got
  got=$(pixel $(at "$1" "$2"))
  [ "$got" = "$3" ] || fail "pixel ($1, $2) of the drawing is $got, expected $3 ($4)"
}
check 350 140 "$turquoise" "the zone on the datum's line"
check 450 132 "$turquoise" "the zone above the datum's line"
check 400 140 "$black" "the shoulder under the zone"
check 350 120 "$white" "the paper above the zone"
check 150 140 "$white" "where the datum cylinder was"
check 60 140 "$white" "where the datum cylinder began"

"$XDELETE" "$main"
wait_exit "$pid"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "coaxiality: zone turquoise on the datum's line, shoulder black, datum gone"
