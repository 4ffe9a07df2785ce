# A coaxiality as a pupil does it, with the real dialogs and message boxes: the drawing of a
# stepped shaft, "Coaxialité", the wizard's simple datum, the datum cylinder placed by presses on
# the large diameter and its "Valider", the toleranced cylinder placed by presses on the small
# diameter, a little below the axis, and its "Valider". The zone then lies turquoise on the
# datum's line (not on the toleranced axis) over the paper, the shoulder and the shaft's end
# black under it; the datum cylinder is gone, Form11 hidden, and no tool window opens.
source "$(dirname "$0")/lib.sh"

draw_part "$work/arbre.png" arbre
start_program
load_picture "$work/arbre.png" 150 90

# "Coaxialité" in the frame, then the wizard's simple datum.
specification Coaxialité
click_in "$(wait_window '^Type de référence$')" 100 108
answer '^Construction de la zone de référence$'

# The datum cylinder along the axis (row 150) from x 60 to x 260: the point outside the material
# first, above the shaft, then end 1, then end 2 with "Placer le coté 2".
press 150 60
answer '^Création de la référence$'
form9=$(wait_window '^Placer la référence$')
press 60 150
click_in "$form9" 170 128
press 260 150
click_in "$form9" 148 188

# The toleranced cylinder, from x 285 to x 490 on row 156, then its "Valider".
form11=$(wait_window "^Création de l'axe spécifié$")
press 285 156
click_in "$form11" 160 128
press 490 156
click_in "$form11" 140 188
wait_gone "^Création de l'axe spécifié$"
sleep 0.3
screenshot

# The band, 25 pixels about row 150, from the shoulder's side of x 285 past the shaft's end.
check 400 139 "$turquoise" "the zone's upper edge, on the datum's line"
check 400 161 "$turquoise" "the zone's lower edge"
check 400 166 "$white" "the shaft below the zone, where a zone on the toleranced axis would lie"
check 400 130 "$white" "the shaft above the zone"
check 280 145 "$black" "the shoulder under the zone"
check 281 145 "$black" "the shoulder under the zone"
check 500 145 "$black" "the shaft's end under the zone"
check 501 145 "$black" "the shaft's end under the zone"
check 150 145 "$white" "where the datum cylinder was"
check 54 146 "$white" "where the datum cylinder began"
shown "^Création de l'axe spécifié$" && fail "Form11 still shown"
shown '^Placer la référence$' && fail "Form9 still shown"
shown '^Vérification manuelle$' && fail "a tool window opened"

end_program
echo "coaxiality: zone turquoise on the datum's line, shoulder and end black, datum gone, no tool window"
