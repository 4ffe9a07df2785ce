# A flatness exercise as a pupil does it, with the real dialogs: a picture with one black
# stroke, "Planéité", two presses along the stroke, and the zone left turquoise over the white
# once "Vérification manuelle" opens, the stroke still black under it.
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# White, one black stroke two pixels thick, rows 150 and 151 from x 40 to 460.
convert -size 500x300 xc:white -fill black -draw "rectangle 40,150 460,151" "$work/face.png"

# Colour of a screen pixel, as #RRGGBB.
pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}

start_program

# "Charger une image", the second item of the menu bar; Qt's Open dialog speaks French.
xdotool mousemove $((wx + 105 * SCALE)) $((wy + menu / 2)) click 1
open=$(wait_window '^Ouvrir$')
xdotool windowfocus "$open"
sleep 0.2
xdotool type --delay 10 "$work/face.png"
xdotool key Return
wait_gone '^Ouvrir$'

# The start and the end of the face, on the stroke, then OK on the zone's explanation.
flatness_face 80 150 420 150

# The sweep runs for a few seconds, then the manual check opens.
form7=""
for _ in $(seq 1 600); do
  form7=$(xdotool search --onlyvisible --name '^Vérification manuelle$' 2>/dev/null | head -1 || true)
  [ -n "$form7" ] && break
  sleep 0.1
done
[ -n "$form7" ] || fail "Vérification manuelle did not open"
sleep 0.3
import -window root "$work/shot.png"

turquoise='#00FFFF' black='#000000' white='#FFFFFF'
check() {
  local got
  got=$(pixel $(at "$1" "$2"))
  [ "$got" = "$3" ] || fail "pixel ($1, $2) of the drawing is $got, expected $3 ($4)"
}
check 250 144 "$turquoise" "the band above the stroke"
check 250 157 "$turquoise" "the band below the stroke"
check 72 150 "$black" "the stroke under the band"
check 72 151 "$black" "the stroke under the band"
check 250 120 "$white" "the paper beside the band"
check 45 150 "$black" "the stroke beyond the band"

"$XDELETE" "$main"
wait_exit "$pid"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "flatness: band turquoise on the face, stroke black, manual check open"
