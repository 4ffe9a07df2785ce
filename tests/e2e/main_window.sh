# The main window on a real X server: its caption, its client size, and the close box ending
# the program.
source "$(dirname "$0")/lib.sh"

"$QUEVRIN" &
pid=$!
main=$(wait_window '^Quevrin')

name=$(xdotool getwindowname "$main")
expected="Quevrin$(printf '%127s' '')Auteur : Dorvange"
[ "$name" = "$expected" ] || fail "caption is '$name'"

geometry=$(xwininfo -id "$main")
width=$(echo "$geometry" | awk '/Width:/ {print $2}')
height=$(echo "$geometry" | awk '/Height:/ {print $2}')
# 11265 x 5655 twips of client area, the menu bar above it.
[ "$width" -eq 751 ] || fail "width $width"
[ "$height" -gt 377 ] && [ "$height" -lt 420 ] || fail "height $height"

end_program
echo "main window: caption, ${width}x${height}, closed"
