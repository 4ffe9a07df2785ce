# Installs the built program into a temporary prefix and checks what a desktop needs of it.
# Usage: install_tree.sh <cmake> <build dir> <source dir> <project version>
set -euo pipefail
CMAKE=$1
BUILD=$2
SOURCE=$3
VERSION=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$CMAKE" --install "$BUILD" --prefix "$prefix" >/dev/null

binary=$prefix/bin/quevrin
desktop=$prefix/share/applications/quevrin.desktop
[ -x "$binary" ] || fail "no program at $binary"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"

# Errors and warnings fail; hints about optional keys do not.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -Eq 'error|warning' <<<"$report"; then fail "desktop-file-validate: $report"; fi

key() { sed -n "s/^$1=//p" "$desktop" | head -1; }
[ "$(key Name)" = "Quevrin" ] || fail "Name is '$(key Name)'"
exec_word=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$exec_word" ] || fail "Exec names '$exec_word', which is not the installed program"

icon=$(key Icon)
[ -n "$icon" ] || fail "no Icon key"
installed_icon=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$installed_icon" ] || fail "Icon=$icon but no $installed_icon"
cmp -s "$installed_icon" "$SOURCE/resources/icone_programme.svg" || fail "the installed icon is not the program's"

# The version answers without a display.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --version)
[ "$printed" = "quevrin $VERSION" ] || fail "--version printed '$printed', expected 'quevrin $VERSION'"
echo "installed tree ok"
