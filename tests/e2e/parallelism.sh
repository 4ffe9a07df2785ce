# A parallelism as a pupil does it, with the real dialogs: a picture with one black stroke, the
# wizard for a simple datum plane, the datum placed on the stroke by clicks and Form5's
# "Valider", the animation to "Vérification manuelle", then "<" brings the zone beside the datum:
# turquoise over the white, the stroke still black under it.
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# White, one black stroke two pixels thick, rows 250 and 251 from x 40 to 460.
convert -size 500x300 xc:white -fill black -draw "rectangle 40,250 460,251" "$work/face.png"

pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}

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

xdotool mousemove $((wx + 105 * SCALE)) $((wy + menu / 2)) click 1
open=$(wait_window '^(Open|Ouvrir)$')
xdotool windowfocus "$open"
sleep 0.2
xdotool type --delay 10 "$work/face.png"
xdotool key Return
wait_gone '^(Open|Ouvrir)$'

# "Parallèlisme", then the wizard: a simple datum, a plane.
xdotool mousemove $(at 640 164) click 1
click_in "$(wait_window '^Type de référence$')" 100 108
click_in "$(wait_window '^Forme de la référence A$')" 148 164
answer '^Construction de la zone de référence$'

# The point outside the material, below the stroke: it becomes end 2.
xdotool mousemove $(at 250 285) click 1
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
# End 1, then "Placer le coté 2" and end 2, both on the stroke.
xdotool mousemove $(at 100 250) click 1
sleep 0.3
click_in "$form5" 160 128
sleep 0.3
xdotool mousemove $(at 400 250) click 1
sleep 0.3

# "Valider": the zone's explanation, then the animation, then the manual check.
click_in "$form5" 148 180
answer '^Zone de tolérance$'
form8=""
for _ in $(seq 1 1200); do
  form8=$(xdotool search --onlyvisible --name '^Vérification manuelle$' 2>/dev/null | head -1 || true)
  [ -n "$form8" ] && break
  sleep 0.1
done
[ -n "$form8" ] || fail "Vérification manuelle did not open"
xdotool search --onlyvisible --name '^Placer la référence$' >/dev/null 2>&1 && fail "Form5 still shown"

turquoise='#00FFFF' black='#000000' white='#FFFFFF'
check() {
  local got
  got=$(pixel $(at "$1" "$2"))
  [ "$got" = "$3" ] || fail "pixel ($1, $2) of the drawing is $got, expected $3 ($4)"
}

# The animation leaves the zone 3000 twips (200 pixels) above the datum.
sleep 0.5
import -window root "$work/shot.png"
check 250 50 "$turquoise" "the zone where the animation left it"
check 250 240 "$white" "the paper above the datum before <"

# "<": the zone beside the datum, 50 twips above it, its centre on row 247.
click_in "$form8" 88 58
sleep 0.5
import -window root "$work/shot.png"
check 250 50 "$white" "the zone's old place"
check 250 238 "$turquoise" "the band above the stroke"
check 250 256 "$turquoise" "the band below the stroke"
check 94 250 "$black" "the stroke under the band"
check 94 251 "$black" "the stroke under the band"
check 250 226 "$white" "the paper beside the band"
check 45 250 "$black" "the stroke beyond the band"

"$XDELETE" "$main"
wait_exit "$pid"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "parallelism: wizard, datum, animation, manual check; band turquoise beside the datum, stroke black"
