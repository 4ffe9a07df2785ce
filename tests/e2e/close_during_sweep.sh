# Closing the main window while the flatness zone is sweeping ends the program at once.
source "$(dirname "$0")/lib.sh"

start_program
flatness_face 80 150 420 120

sleep 0.5  # well inside the sweep, which lasts seconds
kill -0 "$pid" || fail "the program ended before the close"
closed=$(date +%s%N)
end_program
waited=$(( ($(date +%s%N) - closed) / 1000000 ))
echo "closed during the sweep: the program ended ${waited} ms later"
