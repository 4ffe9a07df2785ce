# The flatness exercise on a screen scaled to 200 %: presses land where the cursor points and the
# picture keeps its size in the program's pixels.
export QT_SCALE_FACTOR=2 SCALE=2
source "$(dirname "$0")/flatness.sh"
