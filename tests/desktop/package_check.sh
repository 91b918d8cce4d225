#!/bin/sh
# Builds the Debian package from the build tree as `make deb` does, into a
# folder of its own, and checks it as a user's apt would get it: its control
# fields, the exact list of files and folders with their owners and modes,
# the installed paths the launcher and the desktop entry name, a stripped and
# fully hardened program, lintian, and the same bytes when built again later
# under another umask.
# Needs neither the network nor any particular user: root, as in CI, works.
set -eu
build="$1"
expected_files="$2"
changelog="$3"
make_deb="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

# As `make deb` builds it: every time stamp the changelog's.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -STimestamp)
export SOURCE_DATE_EPOCH
package() {
  (umask "$2" && sh "$make_deb" "$build" "$work/$1" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
}
package out 022
set -- "$work"/out/zandvonk_*.deb
test $# = 1 && test -f "$1" || fail "expected one zandvonk_*.deb, found: $*"
deb="$1"
echo "built $(basename "$deb")"
# Staged again a second later, with fresh file times, by someone whose files
# their group may write: the same package.
sleep 1
package again 002
cmp "$deb" "$work/again/$(basename "$deb")" ||
  fail "a second build, under umask 002, differs from the first"
echo "the same package under umask 022 and 002: $(sha256sum <"$deb" | cut -d' ' -f1)"

field() { dpkg-deb -f "$deb" "$1"; }
test "$(field Package)" = zandvonk || fail "Package: $(field Package)"
test "$(field Version)" = 2007.0 || fail "Version: $(field Version)"
test "$(field Section)" = games || fail "Section: $(field Section)"
test "$(field Priority)" = optional || fail "Priority: $(field Priority)"
test "$(field Architecture)" = "$(dpkg --print-architecture)" || fail "Architecture: $(field Architecture)"
field Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' || fail "Maintainer: $(field Maintainer)"
test "$(field Description | head -1)" = "mine-finding puzzle on 42 irregular cells" ||
  fail "Description: $(field Description | head -1)"
# The dependencies come from the program's own libraries (dpkg-shlibdeps),
# with the versions their symbols need.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  echo ", $depends" | grep -Fq ", $library (>= " ||
    fail "Depends lacks a versioned $library: $depends"
done

# Every file dated the changelog's entry, whenever the tree was checked out
# or built: a date later than the files would leave their own times.
stamp=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -STimestamp)" '+%Y-%m-%d %H:%M:%S')
dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u >"$work/times"
test "$(cat "$work/times")" = "$stamp" || fail "file times other than $stamp: $(tr '\n' ' ' <"$work/times")"

# Every folder, file and link with its mode, nothing more; owned by root.
dpkg-deb -c "$deb" >"$work/contents"
awk '{ $1 = $1; print }' "$work/contents" |
  sed -E 's/^([^ ]+) [^ ]+ [^ ]+ [^ ]+ [^ ]+ /\1 /' | LC_ALL=C sort -k2 >"$work/files"
LC_ALL=C sort -k2 "$expected_files" | diff -u - "$work/files" ||
  fail "the list of files and modes differs (- expected, + found)"
awk '{ print $2 }' "$work/contents" | sort -u | grep -vqx 'root/root' && fail "files not owned by root"
awk '$6 ~ /\/$/ && $1 != "drwxr-xr-x" { print }
     $6 ~ /^\.\/usr\/games\/[^\/]+$/ && $1 != "-rwxr-xr-x" { print }
     $6 ~ /^\.\/usr\/lib\/games\/zandvonk\/[^\/]+$/ && $1 != "-rwxr-xr-x" { print }
     $6 ~ /^\.\/usr\/share\/.*[^/]$/ && $1 != "-rw-r--r--" && $1 !~ /^l/ { print }' \
  "$work/contents" >"$work/modes"
test ! -s "$work/modes" || { cat "$work/modes" >&2; fail "unusual modes"; }

# What gets installed names the installed paths.
dpkg-deb -x "$deb" "$work/root"
program=/usr/lib/games/zandvonk/zandvonk
grep -qx 'exec "'$program'" "$@"' "$work/root/usr/games/zandvonk" ||
  fail "the launcher does not start $program"
grep -qx 'Exec=/usr/games/zandvonk' "$work/root/usr/share/applications/nl.zandvonk.Zandvonk.desktop" ||
  fail "the desktop entry does not start /usr/games/zandvonk"
if readelf -S "$work/root$program" | grep -q '\.symtab'; then
  fail "the program is not stripped"
fi
# No control-flow marks can reach this program (debian_build_check.sh says
# why); the compile lines show that every file had the protections.
hardening-check --nocfprotection "$work/root$program" ||
  fail "the program is not fully hardened"
commands=$(grep -c '"command":' "$build/compile_commands.json")
fortified=$(grep '"command":' "$build/compile_commands.json" |
  grep -e '-fstack-protector-strong' | grep -ce '-D_FORTIFY_SOURCE=2')
test "$commands" -gt 0 && test "$fortified" = "$commands" ||
  fail "only $fortified of $commands compiles have the stack protector and FORTIFY"

# Debian's own checks: no error and no warning; the informational tags show.
status=0
lintian --pedantic --info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian" || true
test "$status" = 0 || fail "lintian reports errors or warnings (status $status)"
echo "package check passed"
