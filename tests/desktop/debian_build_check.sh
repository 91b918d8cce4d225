#!/bin/sh
# Builds the package the distribution's way, as a packager would from a clean
# clone: the tracked files of the source tree, as they stand, copied into a
# fresh folder, then `dpkg-buildpackage -us -uc -b` there. The build must be
# free of compiler warnings under the distribution's flags, the package must
# hold the same files as `make deb`'s, pass lintian with no error and no
# warning, and its program must be fully hardened.
set -eu
source="$1"
expected_files="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "debian build check: $*" >&2; exit 1; }

tree="$work/zandvonk"
mkdir "$tree"
# A file deleted but not yet committed is no longer part of the tree.
git -C "$source" ls-files -z |
  tar -C "$source" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$tree" -xf -

# One job at a time, so that no compile line of the log is cut into by
# another and blhc can read every one.
(cd "$tree" && DEB_BUILD_OPTIONS=parallel=1 dpkg-buildpackage -us -uc -b \
  >"$work/build.log" 2>&1) || { tail -40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
if grep -E '^[^ ]+:[0-9]+(:[0-9]+)?: warning:' "$work/build.log" >&2; then
  fail "the build warns under the distribution's flags"
fi
deb="$work/zandvonk_$(dpkg-parsechangelog -l "$tree/debian/changelog" -SVersion)_$(dpkg --print-architecture).deb"
test -f "$deb" || fail "no $(basename "$deb"); built: $(ls "$work")"
echo "built $(basename "$deb")"

dpkg-deb -c "$deb" | awk '$6 !~ /\/$/ { $1 = $1; print }' |
  sed -E 's/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ //' | sort >"$work/files"
sort "$expected_files" | diff -u - "$work/files" || fail "the file list differs (- expected, + found)"

# Every file dated the changelog's entry, whenever the tree was checked out
# or built: a date later than the files would leave their own times.
stamp=$(date -u -d "@$(dpkg-parsechangelog -l "$tree/debian/changelog" -STimestamp)" '+%Y-%m-%d %H:%M:%S')
dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u >"$work/times"
test "$(cat "$work/times")" = "$stamp" || fail "file times other than $stamp: $(tr '\n' ' ' <"$work/times")"

status=0
lintian --pedantic --info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian" || true
test "$status" = 0 || fail "lintian reports errors or warnings (status $status)"

# FORTIFY leaves no checked libc call in this program for hardening-check to
# find: its fixed-size copies are proved in bounds when compiled, the others
# go through buffers whose size the compiler cannot know. And this system's
# C start files carry no control-flow marks for a program to inherit. blhc
# checks instead that every compile and link line of the log had all flags.
dpkg-deb -x "$deb" "$work/root"
hardening-check --nofortify --nocfprotection "$work/root/usr/games/zandvonk" ||
  fail "the program is not fully hardened"
blhc --bindnow "$work/build.log" || fail "blhc: the build lacks hardening flags"
echo "debian build check passed"
