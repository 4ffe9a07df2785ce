# Under a real window manager (openbox unless WM says another): the main window has its three
# buttons and its frame at the top left of the screen, each dialog and message box its close box
# only; centred dialogs are centred with their frame, the others have their client area at their
# designed place. "Aide" shown again over the main window raised brings it back in front.
WM=${WM:-openbox}
source "$(dirname "$0")/lib.sh"

# The actions the manager allows a window, without their common prefix.
actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/_NET_WM_ACTION_//g'; }
has() { actions "$1" | grep -qw "$2"; }

dialog_buttons() {
  has "$1" CLOSE || fail "$2 has no close box"
  ! has "$1" MINIMIZE || fail "$2 can be minimised"
  ! has "$1" MAXIMIZE_HORZ || fail "$2 can be maximised"
}

# The frame of a client window, from the extents the manager gives it.
frame_centre() {
  local id=$1 l r t b
  geometry "$id"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((X - l + (WIDTH + l + r) / 2)) $((Y - t + (HEIGHT + t + b) / 2))
}

centred() {
  local cxy sx sy
  read -r sx sy < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1] / 2, d[2] / 2}')
  read -r -a cxy < <(frame_centre "$1")
  [ $((cxy[0] - sx)) -ge -1 ] && [ $((cxy[0] - sx)) -le 1 ] && [ $((cxy[1] - sy)) -ge -1 ] &&
    [ $((cxy[1] - sy)) -le 1 ] || fail "$2 centred at ${cxy[*]}, screen centre $sx $sy"
}

client_at() {
  geometry "$1"
  [ "$X" -eq "$2" ] && [ "$Y" -eq "$3" ] || fail "$4 client area at $X,$Y, designed $2,$3"
}

# The frame's top left corner of a client window.
frame_at() {
  local id=$1 l r t b
  geometry "$id"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((X - l)) $((Y - t))
}

# The window the manager has on top of every other of the program's.
topmost() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/.*, //'; }

start_program
has "$main" MINIMIZE && has "$main" MAXIMIZE_HORZ && has "$main" CLOSE || fail "main window lacks a button"
[ "$(frame_at "$main")" = "0 0" ] || fail "main window's frame at $(frame_at "$main"), not at the top left"

# "Parallèlisme": the datum wizard's first dialog, centred.
specification Parallèlisme
form2=$(wait_window '^Type de référence$')
sleep 0.3
dialog_buttons "$form2" Form2
centred "$form2" Form2

# "Valider" (simple datum), then "Forme de la référence A", centred too.
click_in "$form2" 104 108
form3=$(wait_window '^Forme de la référence A$')
sleep 0.3
dialog_buttons "$form3" Form3
centred "$form3" Form3

# "Valider" (a plane): the instruction, then a press outside the material, its instruction, and
# "Placer la référence" at its designed place, 9075, 7095 twips.
click_in "$form3" 148 164
box=$(wait_window '^Construction de la zone de référence$')
sleep 0.3
dialog_buttons "$box" "the message box"
answer '^Construction de la zone de référence$'
press 200 300
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
sleep 0.3
dialog_buttons "$form5" Form5
client_at "$form5" 605 473 Form5

# "Aide", under "?": centred.
xdotool mousemove $((wx + 170 * SCALE)) $((wy + menu / 2)) click 1
sleep 0.3
xdotool key Down Return
form10=$(wait_window '^Aide$')
sleep 0.3
dialog_buttons "$form10" Form10
centred "$form10" Form10

# The main window raised over it by a press on its menu bar's empty end, then "Aide" again.
xdotool mousemove $((wx + 700 * SCALE)) $((wy + menu / 2)) click 1
sleep 0.3
xdotool mousemove $((wx + 170 * SCALE)) $((wy + menu / 2)) click 1
sleep 0.3
xdotool key Down Return
sleep 0.5
[ "$(printf '%d' "$(topmost)")" = "$form10" ] || fail "Form10 not in front after Aide again"
[ "$(xdotool getactivewindow)" = "$form10" ] || fail "Form10 not active after Aide again"

end_program
echo "window manager: buttons and places as designed"
