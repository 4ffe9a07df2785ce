# A parallelism as a pupil does it, with the real dialogs: the drawing of a block, the wizard for
# a simple datum plane, the datum placed by presses on the left face of the bottom and Form5's
# "Valider" (Form5 still in front after the presses, its first picture seen on the screen), the animation to "Vérification manuelle" (Form8), which leaves the zone on the top
# face 3000 twips above the datum; then "<" brings the zone beside the datum. Both times the band
# is turquoise over the white and the strokes stay black under it.
source "$(dirname "$0")/lib.sh"

draw_part "$work/bloc.png"
start_program
load_picture "$work/bloc.png" 170 100

# "Parallèlisme", then the wizard: "Valider" on a simple datum, "Valider" on a plane.
specification Parallèlisme
click_in "$(wait_window '^Type de référence$')" 100 108
click_in "$(wait_window '^Forme de la référence A$')" 148 164
answer '^Construction de la zone de référence$'

# The point outside the material, under the bottom: it becomes end 2.
press 170 325
answer '^Création de la référence$'
form5=$(wait_window '^Placer la référence$')
# End 1, then "Placer le coté 2" and end 2, both on the bottom's left face.
press 90 300
click_in "$form5" 160 128
press 280 300
# The grey of the well placed datum's picture, at the top right of Form5: the dialog lies over
# the main window that the presses raised.
screenshot
check_in "$form5" 348 25 '#D3D3D3' "Form5"

# "Valider": the zone's explanation, then the animation, then the manual check.
click_in "$form5" 148 180
answer '^Zone de tolérance$'
form8=$(wait_tool_window 8)
shown '^Placer la référence$' && fail "Form5 still shown"

# The animation leaves the zone 3000 twips (200 pixels) above the datum: on the top face.
screenshot
check 170 94 "$turquoise" "the zone above the top face, where the animation left it"
check 170 107 "$turquoise" "the zone below the top face"
check 170 100 "$black" "the top face under the zone"
check 170 101 "$black" "the top face under the zone"
check 170 80 "$white" "the paper above the zone"
check 170 288 "$white" "the block above the datum before <"

# "<": the zone beside the datum, 50 twips above it, its centre on row 297.
click_in "$form8" 88 58
sleep 0.3
screenshot
check 170 94 "$white" "the zone's old place"
check 170 100 "$black" "the top face at the zone's old place"
check 170 288 "$turquoise" "the band above the bottom"
check 170 306 "$turquoise" "the band below the bottom"
check 82 300 "$black" "the bottom under the band"
check 82 301 "$black" "the bottom under the band"
check 170 276 "$white" "the block beside the band"
check 170 318 "$white" "the paper beside the band"
check 45 300 "$black" "the bottom beyond the band"
shown '^Vérification manuelle$' || fail "Vérification manuelle closed"

end_program
echo "parallelism: wizard, datum, animation, manual check; band turquoise on the top face, then beside the datum"
