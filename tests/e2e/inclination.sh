# An inclination as a pupil does it: the wizard for a simple datum plane, the datum placed on a
# black stroke, Form5's "Valider", the angle typed with a decimal comma in "Valeur de
# l'inclinaison" at once, the animation to "Vérification manuelle" (Form8). The zone then leans at 45.5
# degrees from the datum's end 2, turquoise over the white, a second stroke still black under it.
source "$(dirname "$0")/lib.sh"

# The datum's face on rows 250 and 251; a second stroke, columns 295 and 296, that the zone crosses.
convert -size 500x300 xc:white -fill black -draw "rectangle 40,250 460,251" \
  -draw "rectangle 295,100 296,200" "$work/face.png"

start_program
load_picture "$work/face.png" 250 250

# "Inclinaison", then the wizard: a simple datum, a plane.
specification Inclinaison
click_in "$(wait_window '^Type de référence$')" 100 108
click_in "$(wait_window '^Forme de la référence A$')" 148 164
answer '^Construction de la zone de référence$'

press 400 285
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
# End 1 on the stroke, end 2 150 pixels to its right.
press 250 250
click_in "$form5" 160 128
press 400 250

# "Valider" opens the angle dialog with the keyboard in its "45", selected: the pupil types 45,5
# at once.
click_in "$form5" 148 180
form6=$(wait_window "^Valeur de l'inclinaison$")
wait_focus "$form6" Form6
sleep 0.3
xdotool type --delay 20 '45,5'
sleep 0.2
click_in "$form6" 92 92
answer '^Zone de tolérance$'

wait_tool_window 8 >/dev/null
shown "^Valeur de l'inclinaison$" && fail "Form6 still shown"
screenshot

# The zone runs from (400, 250) up and to the left, 150 pixels along it at (294.9, 143).
check 285 143 "$turquoise" "the band, 7 pixels beside its axis"
check 330 180 "$turquoise" "the band nearer its foot"
check 295 143 "$black" "the second stroke under the band"
check 296 143 "$black" "the second stroke under the band"
check 350 150 "$white" "the paper beside the band"
check 200 240 "$white" "the paper above the datum, where 45 degrees the other way would lie"

end_program
echo "inclination: 45,5 accepted; the band leans from the datum's end 2, turquoise, the stroke black"
