#!/bin/sh
# `make deb`: the Debian package of a built tree, with CPack, into the tree
# or the folder given. Every time stamp in it is the date of the newest
# changelog entry, so the same sources give the same package whenever and
# wherever they are built. The installation gives every file and folder its
# mode, whatever the umask; only the three parts CPack wraps them in take
# theirs from the umask, so it is set here.
set -eu
build="$1"
out="${2:-}"
changelog="$(dirname "$0")/../debian/changelog"
umask 022
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -STimestamp)
export SOURCE_DATE_EPOCH
cd "$build"
if [ -n "$out" ]; then
  exec cpack -G DEB -B "$out"
fi
exec cpack -G DEB
