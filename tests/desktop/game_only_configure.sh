#!/bin/sh
# The game alone, as `make run` and the Debian package build it, must
# configure on a machine without the test libraries: with BUILD_TESTING off
# and nothing else said, GoogleTest, Google Benchmark and Qt Test are all
# refused to CMake here, so asking for any of them fails the configure.
set -eu
source="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source" -B "$work" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
echo "the game configures without GoogleTest, Google Benchmark and Qt Test"
