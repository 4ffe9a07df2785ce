# An inclination to a common datum as a pupil does it, with the real dialogs: the drawing of a
# block whose bottom is two coplanar faces separated by a groove and whose toe is a slope,
# "Inclinaison", the wizard's common datum "A-B" and "Un plan", the datum placed by presses on
# both faces, across the groove, up to the slope's foot, Form5's "Valider", 30 typed into "Valeur
# de l'inclinaison" and its "Valider", the animation to "Vérification manuelle" (Form8). The zone
# then lies at 30 degrees to the datum from its end 2, along the slope: turquoise over the white
# on both sides of the slope, the slope and the step's riser black under it.
source "$(dirname "$0")/lib.sh"

draw_part "$work/bloc.png"
start_program
load_picture "$work/bloc.png" 170 100

# "Inclinaison", then the wizard: the option of "Référence commune :" and "Valider", "Un plan"
# in "Forme de la référence commune A-B" and "Valider".
specification Inclinaison
form2=$(wait_window '^Type de référence$')
click_in "$form2" 142 62
click_in "$form2" 100 108
form4=$(wait_window '^Forme de la référence commune A-B$')
click_in "$form4" 45 72
click_in "$form4" 156 268
answer '^Construction de la zone de référence$'

# The point outside the material, under the bottom; then end 1 on the left face, "Placer le coté
# 2" and end 2 at the slope's foot on the right face: 130 pixels of datum across the groove.
press 420 325
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
press 340 300
click_in "$form5" 160 128
press 470 300

# "Valider" opens the angle dialog; the pupil types 30 over its "45" and validates.
click_in "$form5" 148 180
form6=$(wait_window "^Valeur de l'inclinaison$")
shown '^Placer la référence$' && fail "Form5 still shown"
type_in "$form6" 92 60 '30'
click_in "$form6" 92 92
answer '^Zone de tolérance$'
wait_tool_window 8 >/dev/null
shown "^Valeur de l'inclinaison$" && fail "Form6 still shown"
screenshot

# The foot back at (470, 300); the zone's axis runs up and to the left at 30 degrees, through
# (418, 270) on the slope, (300, 202) on the riser and (210, 150) in the block.
check 418 270 "$black" "the slope under the zone"
check 418 271 "$black" "the slope under the zone"
check 421 264 "$turquoise" "the zone over the paper above the slope"
check 414 276 "$turquoise" "the zone over the block below the slope"
check 428 253 "$white" "the paper beside the zone"
check 408 287 "$white" "the block beside the zone"
check 300 202 "$black" "the riser under the zone"
check 301 202 "$black" "the riser under the zone"
check 210 150 "$turquoise" "the zone in the block, 300 pixels from its foot"
check 220 133 "$white" "the block above the zone's far part"
check 200 167 "$white" "the block below the zone's far part"
check 370 200 "$white" "the paper where a zone at 45 degrees would lie"
check 470 250 "$white" "the paper where a zone at 90 degrees would lie"
check 380 300 '#3A6EA5' "the datum across the groove"

end_program
echo "inclination to a common datum: 30 accepted; the band along the slope at 30 degrees, slope black"
