# A flatness exercise as a pupil does it, with the real dialogs: the drawing of a block,
# "Planéité", two presses along its top face, and, once the sweep has opened "Vérification
# manuelle" (Form7), the zone left turquoise on the face over the white, the face's stroke still
# black under it and beyond it.
source "$(dirname "$0")/lib.sh"

draw_part "$work/bloc.png"
start_program
load_picture "$work/bloc.png" 170 100

# The start and the end of the top face, then OK on the zone's explanation.
flatness_face 80 100 260 100

# The sweep runs for a few seconds, then the manual check opens.
wait_tool_window 7 >/dev/null
screenshot
check 170 94 "$turquoise" "the band above the face"
check 170 107 "$turquoise" "the band below the face"
check 72 100 "$black" "the face under the band"
check 72 101 "$black" "the face under the band"
check 170 80 "$white" "the paper above the band"
check 170 125 "$white" "the block below the band"
check 45 100 "$black" "the face beyond the band"
check 300 110 "$black" "the step beyond the band"

end_program
echo "flatness: band turquoise on the face, face black, manual check open"
