# A perpendicularity to the axis of a cylinder as a pupil does it, with the real dialogs: the
# drawing of a stepped shaft, "Perpendicularité", the wizard for a simple datum, "Un axe de
# cylindre", the datum cylinder placed by presses on the small diameter up to the shoulder and
# widened to that diameter in Form9, Form9's "Valider" (no angle dialog: 90 is written and
# validated by the program), the animation and "Vérification manuelle" (Form8). The zone then
# stands upright on the shoulder, perpendicular to the datum's axis, turquoise over the white,
# the shoulder still black under it; the datum cylinder stays, Form9 is hidden, Form6 never shown.
source "$(dirname "$0")/lib.sh"

draw_part "$work/arbre.png" arbre
start_program
load_picture "$work/arbre.png" 150 90

specification Perpendicularité
click_in "$(wait_window '^Type de référence$')" 100 108
form3=$(wait_window '^Forme de la référence A$')
click_in "$form3" 55 104  # "Un axe de cylindre"
click_in "$form3" 148 164
answer '^Construction de la zone de référence$'

# The point outside the material, under the small diameter: it becomes end 2.
press 380 240
answer '^Création de la référence$'
form9=$(wait_window '^Placer la référence$')
# End 1 on the axis; four pages of the diameter bar, 20 to 60 pixels, the small diameter's;
# "Placer le coté 2" and end 2 on the axis at the shoulder.
press 380 150
for _ in 1 2 3 4; do click_in "$form9" 92 160; done
click_in "$form9" 160 128
press 280 150

# "Valider": the zone's explanation, the animation along 100 pixels of datum, the manual check.
click_in "$form9" 148 188
answer '^Zone de tolérance$'
wait_tool_window 8 >/dev/null
shown '^Placer la référence$' && fail "Form9 still shown"
shown "^Valeur de l'inclinaison$" && fail "Form6 shown"
screenshot

# The foot back at end 2, (280, 150); the zone 25 pixels wide, upright from there to the top.
check 280 10 "$turquoise" "the zone near the top of the drawing, straight above the foot"
check 272 60 "$turquoise" "the zone over the paper, left of the shoulder's line"
check 288 60 "$turquoise" "the zone over the paper, right of the shoulder's line"
check 272 100 "$turquoise" "the zone over the large diameter"
check 288 105 "$turquoise" "the zone over the paper beside the small diameter"
check 280 100 "$black" "the shoulder under the zone"
check 281 100 "$black" "the shoulder under the zone"
check 272 90 "$black" "the large diameter's outline under the zone"
check 262 60 "$white" "the paper left of the zone"
check 298 60 "$white" "the paper right of the zone"
check 262 100 "$white" "the large diameter left of the zone"
check 298 105 "$white" "the paper right of the zone"
check 262 10 "$white" "the paper left of the zone's far part"
check 272 250 "$white" "the paper below the shaft, where the zone turned over would lie"
check 330 135 '#C5915A' "the datum cylinder, still shown over the small diameter"
check 330 120 "$black" "the small diameter's outline under the datum cylinder"

end_program
echo "perpendicularity to a cylinder axis: zone upright on the shoulder, shoulder black, manual check open"
