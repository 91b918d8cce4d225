#!/bin/sh
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program, the launcher the desktop entry starts, and both icon sizes;
# then runs the launcher and checks it works in the per-user data folder.
set -eu
build="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/prefix"

cmake --install "$build" --prefix "$prefix" --component Unspecified >/dev/null

test -x "$prefix/bin/zandvonk"
test -x "$prefix/bin/zandvonk-launcher"
for size in 16 32; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zandvonk.png"
  # A PNG of the right size: signature, then width and height in IHDR.
  test "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a
  test "$(od -An -j16 -N8 -tu1 "$icon" | tr -s ' ' | sed 's/^ //')" = "0 0 0 $size 0 0 0 $size"
done
desktop="$prefix/share/applications/zandvonk.desktop"
grep -qx 'Exec='"$prefix"'/bin/zandvonk-launcher' "$desktop"
grep -qx 'Icon=zandvonk' "$desktop"
grep -qx 'Name=Zandvonk' "$desktop"

# Started from the menu, the game runs in the data folder, created on demand,
# so its store file lands there and not in the home folder.
home="$root/home"
mkdir -p "$home"
cd "$home"
HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen "$prefix/bin/zandvonk-launcher" \
  >/dev/null 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$root"' EXIT
sleep 1
cwd=$(readlink "/proc/$game/cwd")
kill $game
wait $game 2>/dev/null || true
test "$cwd" = "$home/.local/share/zandvonk"
echo "install check passed"
