#!/bin/sh
# Builds the package the distribution's way, as a packager would from a clean
# clone: the tracked files of the source tree, as they stand, copied into a
# fresh folder, then `dpkg-buildpackage -us -uc -b` there. The build must be
# free of compiler warnings under the distribution's flags, the package must
# hold the same files and folders, of the same modes, as `make deb`'s, pass
# lintian with no error and no warning, and its program must be fully
# hardened. A second build from
# another copy, in a folder of another name and with two jobs, must give
# the very same bytes.
set -eu
source="$1"
expected_files="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "debian build check: $*" >&2; exit 1; }

# A file deleted but not yet committed is no longer part of the tree.
copy() {
  mkdir -p "$1"
  git -C "$source" ls-files -z |
    tar -C "$source" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$1" -xf -
}
# dpkg-buildpackage writes the package into the folder above the tree.
build() {
  (cd "$1" && DEB_BUILD_OPTIONS=parallel=$2 dpkg-buildpackage -us -uc -b >"$3" 2>&1) ||
    { tail -40 "$3" >&2; fail "dpkg-buildpackage failed"; }
}

tree="$work/zandvonk"
copy "$tree"
# One job at a time, so that no compile line of the log is cut into by
# another and blhc can read every one.
build "$tree" 1 "$work/build.log"
if grep -E '^[^ ]+:[0-9]+(:[0-9]+)?: warning:' "$work/build.log" >&2; then
  fail "the build warns under the distribution's flags"
fi
deb="$work/zandvonk_$(dpkg-parsechangelog -l "$tree/debian/changelog" -SVersion)_$(dpkg --print-architecture).deb"
test -f "$deb" || fail "no $(basename "$deb"); built: $(ls "$work")"
echo "built $(basename "$deb")"

# dpkg-deb lists the archive's root, which CPack leaves out; it is no folder
# of the package's.
dpkg-deb -c "$deb" | awk '$6 != "./" { $1 = $1; print }' |
  sed -E 's/^([^ ]+) [^ ]+ [^ ]+ [^ ]+ [^ ]+ /\1 /' | LC_ALL=C sort -k2 >"$work/files"
LC_ALL=C sort -k2 "$expected_files" | diff -u - "$work/files" ||
  fail "the list of files and modes differs (- expected, + found)"

# Every file dated the changelog's entry, whenever the tree was checked out
# or built: a date later than the files would leave their own times.
stamp=$(date -u -d "@$(dpkg-parsechangelog -l "$tree/debian/changelog" -STimestamp)" '+%Y-%m-%d %H:%M:%S')
dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u >"$work/times"
test "$(cat "$work/times")" = "$stamp" || fail "file times other than $stamp: $(tr '\n' ' ' <"$work/times")"

status=0
lintian --pedantic --info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian" || true
test "$status" = 0 || fail "lintian reports errors or warnings (status $status)"

# This system's C start files (Scrt1.o, crti.o) carry no control-flow marks,
# so the linker drops them from every program and hardening-check cannot
# find any; the distribution's flags do not ask for them either. blhc checks
# that every compile and link line of the log had all the flags asked for.
dpkg-deb -x "$deb" "$work/root"
hardening-check --nocfprotection "$work/root/usr/lib/games/zandvonk/zandvonk" ||
  fail "the program is not fully hardened"
blhc --bindnow "$work/build.log" || fail "blhc: the build lacks hardening flags"

# Neither the folder's name nor the number of jobs may show in the package.
again="$work/second/zandvonk-copy"
copy "$again"
build "$again" 2 "$work/second/build.log"
cmp "$deb" "$work/second/$(basename "$deb")" ||
  fail "a build in $again differs from the one in $tree"
echo "the same package from two copies: $(sha256sum <"$deb" | cut -d' ' -f1)"
echo "debian build check passed"
