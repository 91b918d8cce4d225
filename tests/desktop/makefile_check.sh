#!/bin/sh
# The Makefile's installing of missing Debian packages, with stand-ins for
# dpkg-query, apt-get, sudo and id on a PATH of their own: as root it runs
# apt-get itself; otherwise through sudo, whose clean environment must not
# lose DEBIAN_FRONTEND; without sudo, or when sudo fails, it says what to
# install as root, and installs nothing.
set -eu
source="$1"
make=$(command -v make)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "makefile check: $*" >&2; exit 1; }

bin="$work/bin"
log="$work/log"
mkdir "$bin"
# Only the plain tools the recipe needs: no real sudo or apt-get.
for tool in sh grep env; do ln -s "$(command -v $tool)" "$bin/$tool"; done
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
stub dpkg-query 'exit 1'
stub apt-get 'echo "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}" >>'"$log"
stub id 'echo "$FAKE_UID"'
# sudo's env_reset: the command gets a clean environment.
sudo_stub='echo sudo >>'"$log"'; exec /usr/bin/env -i PATH="$PATH" "$@"'
packages="zandvonk-een zandvonk-twee"
install_line="apt-get install -y -qq --no-install-recommends $packages DEBIAN_FRONTEND=noninteractive"

# Runs the target as the user given, leaving the status in $status.
run() {
  rm -f "$log" "$work/err"
  touch "$log"
  status=0
  env -i PATH="$bin" FAKE_UID="$1" "$make" -s --no-print-directory -f "$source/Makefile" \
    -C "$work" install-missing PACKAGES="$packages" >/dev/null 2>"$work/err" || status=$?
}

run 0
test "$status" = 0 || fail "as root: status $status: $(cat "$work/err")"
test "$(cat "$log")" = "apt-get update -qq DEBIAN_FRONTEND=
$install_line" || fail "as root, without sudo, the installation ran: $(cat "$log")"

stub sudo "$sudo_stub"
run 1000
test "$status" = 0 || fail "through sudo: status $status: $(cat "$work/err")"
test "$(cat "$log")" = "sudo
apt-get update -qq DEBIAN_FRONTEND=
sudo
$install_line" || fail "through sudo the installation ran: $(cat "$log")"

for case in no-sudo failing-sudo; do
  if [ $case = no-sudo ]; then rm "$bin/sudo"; else stub sudo 'exit 1'; fi
  run 1000
  test "$status" != 0 || fail "$case: make went on"
  test ! -s "$log" || fail "$case: apt-get ran: $(cat "$log")"
  grep -q "As root, install the missing packages with" "$work/err" &&
    grep -qx "    apt-get install --no-install-recommends $packages" "$work/err" ||
    fail "$case: make said: $(cat "$work/err")"
done
echo "makefile check passed"
