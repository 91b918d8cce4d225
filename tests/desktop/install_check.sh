#!/bin/sh
# Installs the build, stripped, into a temporary prefix and checks what a
# desktop needs: the program and the launcher the desktop entry starts, the
# icons in every size, the metainfo, the manual page and the command line;
# then runs the launcher and checks it works in the per-user data folder,
# made for the player alone, and uses no folder another user could write.
set -eu
build="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/prefix"
fail() { echo "install check: $*" >&2; exit 1; }
# The program follows the user's language; the checks read its own Dutch.
export LANG=C LANGUAGE= LC_ALL= LC_MESSAGES=

# By someone whose files their group may write: every folder made gets the
# usual mode all the same, and so does every file.
(umask 002 && cmake --install "$build" --prefix "$prefix" --component Unspecified --strip >/dev/null)
odd=$(find "$prefix" \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -perm 755 \))
test -z "$odd" || fail "installed with unusual modes: $odd"

program="$prefix/lib/games/zandvonk/zandvonk"
launcher="$prefix/games/zandvonk"
test -x "$program" || fail "no $program"
test -x "$launcher" || fail "no launcher"
test "$(head -c 2 "$launcher")" = "#!" || fail "zandvonk on the PATH is not the launcher"
if readelf -S "$program" | grep -q '\.symtab'; then fail "the program is not stripped"; fi

png_size() { od -An -j16 -N8 -tu4 --endian=big "$1" | tr -s ' ' | sed 's/^ //'; }
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zandvonk.png"
  # A PNG of the right size: signature, then width and height in IHDR.
  test "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ||
    fail "$icon is no PNG"
  test "$(png_size "$icon")" = "$size $size" ||
    fail "$icon is not $size x $size"
done
svg="$prefix/share/icons/hicolor/scalable/apps/zandvonk.svg"
xmllint --noout "$svg" || fail "$svg is not well-formed"
grep -q '<svg [^>]*viewBox="0 0 256 256"' "$svg" || fail "$svg has no square viewBox"

desktop="$prefix/share/applications/nl.zandvonk.Zandvonk.desktop"
grep -qx 'Exec='"$launcher" "$desktop" || fail "Exec in $desktop"
grep -qx 'Icon=zandvonk' "$desktop" || fail "Icon in $desktop"
grep -qx 'Name=Zandvonk' "$desktop" || fail "Name in $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
metainfo="$prefix/share/metainfo/nl.zandvonk.Zandvonk.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
test "$prefix/share/applications/$launchable" = "$desktop" ||
  fail "the metainfo launches '$launchable', not $(basename "$desktop")"
# The screenshot the metainfo describes, installed at the size it gives.
screenshot="$prefix/share/zandvonk/screenshot.png"
size=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*|\1 \2|p' "$metainfo")
test -n "$size" && test "$(png_size "$screenshot")" = "$size" ||
  fail "$screenshot is not the metainfo's $size"

# The manual page reads without a warning and tells of both commands: the
# launcher on the PATH and the game that plays where it is started.
file="$prefix/share/man/man6/zandvonk.6.gz"
warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
test -z "$warnings" || fail "man -l $file: $warnings"
MANWIDTH=80 man -l "$file" 2>/dev/null >"$root/page"
grep -q 'zandvonk-zondergokken.cfg' "$root/page" || fail "$file does not describe zandvonk-zondergokken.cfg"
grep -q '/usr/lib/games/zandvonk/zandvonk' "$root/page" || fail "$file does not name the game itself"

# The command line answers without a display or a window.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
  fail "--version failed"
test "$out" = "zandvonk 2007.0" || fail "--version printed '$out'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help | grep -q '^Gebruik: zandvonk' ||
  fail "--help printed no usage"
# It finds its English catalogue in the installation, beside its prefix's share/.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$program" --help |
  grep -q '^Usage: zandvonk' || fail "--help under LANGUAGE=en printed no English usage"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --speed=fast \
  >"$root/out" 2>"$root/err" || status=$?
test "$status" = 2 || fail "--speed=fast exited with $status"
test ! -s "$root/out" || fail "a refusal wrote to standard output"
grep -q '^Gebruik: zandvonk' "$root/err" || fail "a refusal printed no usage on standard error"

# Runs the launcher under the command prefix given (env settings, another
# user), waits until the game runs and leaves its working directory in $cwd,
# what the launcher left it in ZANDVONK_NO_DATA_FOLDER in $notice and in
# ZANDVONK_TEMPORARY_FOLDER in $temporary. The game is ended by SIGTERM, so
# it writes its files as it closes.
run_launcher() {
  "$@" QT_QPA_PLATFORM=offscreen "$launcher" >/dev/null 2>&1 &
  game=$!
  trap 'kill $game 2>/dev/null || true; rm -rf "$root"' EXIT
  tries=0
  until [ "$(readlink "/proc/$game/exe" 2>/dev/null)" = "$program" ]; do
    tries=$((tries + 1))
    test $tries -lt 200 || fail "the launcher did not start the game ($*)"
    sleep 0.05
  done
  sleep 0.2
  cwd=$(readlink "/proc/$game/cwd")
  notice=$(tr '\0' '\n' <"/proc/$game/environ" | sed -n 's/^ZANDVONK_NO_DATA_FOLDER=//p')
  temporary=$(tr '\0' '\n' <"/proc/$game/environ" | sed -n 's/^ZANDVONK_TEMPORARY_FOLDER=//p')
  kill $game
  wait $game 2>/dev/null || true
}
mode() { stat -c %a "$1"; }
own_files="zandvonk.cfg zandvonk-zondergokken.cfg zandvonk-statistieken.cfg"

# Started from the menu, the game runs in the data folder, made on demand for
# the player alone with the folders on the way to it, so its files land there
# and not in the home folder.
home="$root/home"
mkdir -p "$home"
cd "$home"
run_launcher env HOME="$home" XDG_DATA_HOME=
test "$cwd" = "$home/.local/share/zandvonk" || fail "the launcher ran the game in $cwd"
test -z "$notice" || fail "the launcher reported '$notice' for a data folder it made"
for folder in .local .local/share .local/share/zandvonk; do
  test "$(mode "$home/$folder")" = 700 || fail "the launcher made ~/$folder $(mode "$home/$folder")"
done
# The data folder of an older launcher, made under umask 022, or under 002
# with the player's own group, is still the player's and made theirs alone.
for old in 755 775; do
  if [ "$old" = 775 ] && [ "$(id -gn)" != "$(id -un)" ]; then continue; fi
  chmod "$old" "$home/.local/share/zandvonk"
  run_launcher env HOME="$home" XDG_DATA_HOME=
  test "$cwd" = "$home/.local/share/zandvonk" || fail "with a data folder of mode $old the game ran in $cwd"
  test "$(mode "$cwd")" = 700 || fail "the data folder of mode $old was left $(mode "$cwd")"
done
# A relative XDG_DATA_HOME names no place: it is ignored.
run_launcher env HOME="$home" XDG_DATA_HOME=relative
test "$cwd" = "$home/.local/share/zandvonk" || fail "with a relative XDG_DATA_HOME the game ran in $cwd"
test ! -e "$home/relative" || fail "the launcher made the relative XDG_DATA_HOME"

# `zandvonk` typed in a terminal plays in the data folder too, and passes
# its arguments on.
out=$(env HOME="$home" XDG_DATA_HOME= "$launcher" --version) || fail "zandvonk --version failed"
test "$out" = "zandvonk 2007.0" || fail "zandvonk --version printed '$out'"
run_launcher env HOME="$home" XDG_DATA_HOME=
test -f "$cwd/zandvonk.cfg" || fail "the game wrote no zandvonk.cfg in the data folder"
for file in $own_files; do
  test ! -e "$home/$file" || fail "the game wrote $file into the folder zandvonk was typed in"
done

# A home folder it cannot make the folder in: the game runs all the same, in
# a temporary folder, and is told which folder could not be made.
mkdir -p "$root/tmp"
chmod 1777 "$root/tmp"
touch "$root/not-a-folder"
run_launcher env HOME="$root/not-a-folder" XDG_DATA_HOME= TMPDIR="$root/tmp"
case "$cwd" in
  "$root/tmp/zandvonk."*) ;;
  *) fail "without a data folder the launcher ran the game in $cwd" ;;
esac
test "$notice" = "$root/not-a-folder/.local/share/zandvonk" ||
  fail "without a data folder the launcher told the game '$notice'"
test "$temporary" = "$cwd" || fail "the launcher named the temporary folder '$temporary', not $cwd"
# Nor a temporary folder: the game plays where it was started, and is not
# told of a temporary folder it does not play in.
mkdir -p "$root/start"
cd "$root/start"
run_launcher env HOME="$root/not-a-folder" XDG_DATA_HOME= TMPDIR="$root/none"
test "$cwd" = "$root/start" || fail "without a temporary folder the game ran in $cwd"
test "$notice" = "$root/not-a-folder/.local/share/zandvonk" ||
  fail "without a temporary folder the launcher told the game '$notice'"
test -z "$temporary" || fail "without a temporary folder the game was told of '$temporary'"
cd "$home"

if [ "$(id -u)" = 0 ] && nobody=$(getent passwd nobody); then
  chmod 755 "$root"
  as_nobody="setpriv --reuid=$(echo "$nobody" | cut -d: -f3) --regid=$(echo "$nobody" | cut -d: -f4)
    --clear-groups"
  # Without HOME the home folder comes from the password database: for the
  # user nobody, a home that does not exist, so again a temporary folder.
  nobody_home=$(echo "$nobody" | cut -d: -f6)
  run_launcher $as_nobody env -u HOME XDG_DATA_HOME= TMPDIR="$root/tmp"
  if [ -d "$nobody_home" ]; then
    test "$cwd" = "$nobody_home/.local/share/zandvonk" ||
      fail "without HOME the launcher ran the game in $cwd"
  else
    test "$notice" = "$nobody_home/.local/share/zandvonk" ||
      fail "without HOME the launcher told the game '$notice'"
  fi

  # The player's home, or XDG_DATA_HOME, in a shared sticky folder, where
  # another user made the data folder first, with links to the player's
  # files. It is not used: the game plays in a temporary folder and the
  # player's files stay as they were.
  shared="$root/shared"
  mkdir -m 1777 "$shared"
  mkdir -m 700 "$root/own"
  for case in home:777 home:755 xdg:777; do
    rm -rf "$shared/home" "$shared/xdg"
    if [ "${case%:*}" = home ]; then
      xdg="" data="$shared/home/.local/share/zandvonk"
    else
      xdg="$shared/xdg" data="$shared/xdg/zandvonk"
    fi
    $as_nobody mkdir -p "$data"
    $as_nobody chmod -R 777 "$shared/${case%:*}"
    $as_nobody chmod "${case#*:}" "$data"
    for file in $own_files; do
      echo geheim >"$root/own/$file"
      $as_nobody ln -s "$root/own/$file" "$data/$file"
    done
    run_launcher env HOME="$shared/home" XDG_DATA_HOME="$xdg" TMPDIR="$root/tmp"
    case "$cwd" in
      "$root/tmp/zandvonk."*) ;;
      *) fail "another user's data folder ($case): the game ran in $cwd" ;;
    esac
    test "$notice" = "$data" || fail "another user's data folder ($case): the game was told '$notice'"
    for file in $own_files; do
      test "$(cat "$root/own/$file")" = geheim ||
        fail "another user's data folder ($case): the game wrote over $root/own/$file"
    done
  done
fi
echo "install check passed"
