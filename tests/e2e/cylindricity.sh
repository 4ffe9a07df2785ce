# A cylindricity as a pupil does it, with the real message boxes: the drawing of a stepped shaft,
# "Cylindricité", presses at the start and the end of the large diameter's upper outline, then
# at a point of its axis; the two bands, the sweep, and "Vérification manuelle" (Form7). The
# bands then lie turquoise over the white on both outlines, the second carried across the axis
# onto the lower outline, the outlines still black under them and the shaft white between.
source "$(dirname "$0")/lib.sh"

draw_part "$work/arbre.png" arbre
start_program
load_picture "$work/arbre.png" 150 90

specification Cylindricité
answer '^Cylindricité$'
press 60 90
press 260 90
answer '^Cylindricité$'  # "Cliquer maintenant sur un point de l'axe."
press 150 150
answer '^Cylindricité$'  # the zone's explanation: the sweep follows

wait_tool_window 7 >/dev/null
screenshot
check 150 84 "$turquoise" "the first band above the upper outline"
check 150 97 "$turquoise" "the first band below the upper outline"
check 150 204 "$turquoise" "the second band above the lower outline"
check 150 217 "$turquoise" "the second band below the lower outline"
check 150 90 "$black" "the upper outline under the band"
check 150 91 "$black" "the upper outline under the band"
check 150 210 "$black" "the lower outline under the band"
check 150 211 "$black" "the lower outline under the band"
check 150 120 "$white" "the shaft between the bands"
check 150 180 "$white" "the shaft between the bands"
check 150 70 "$white" "the paper above the bands"
check 150 230 "$white" "the paper below the bands"
check 45 90 "$black" "the upper outline beyond the band"
check 45 210 "$black" "the lower outline beyond the band"

end_program
echo "cylindricity: two bands turquoise on the outlines, outlines black, manual check open"
