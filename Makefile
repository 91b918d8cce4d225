# The Debian packages each command needs on a fresh machine, in three lists:
# `make run` installs RUN_PACKAGES (building and running the game),
# `make test` adds TEST_PACKAGES and `make deb` DEB_PACKAGES. Each installs
# only what is missing (through sudo when not root), without the packages
# apt merely recommends, and does nothing when all of it is there.
RUN_PACKAGES  := cmake make g++ pkg-config \
                 qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core \
                 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev qt6-qpa-plugins \
                 xvfb xauth xdotool x11-utils libx11-dev \
                 dpkg-dev lintian appstream desktop-file-utils man-db libxml2-utils \
                 librsvg2-bin build-essential debhelper devscripts fakeroot blhc git \
                 qt6-base-private-dev python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus-daemon \
                 clang-tidy orca speech-dispatcher
DEB_PACKAGES  := dpkg-dev librsvg2-bin

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all install-missing deps-run deps-test deps-deb build run deb test test-default test-sanitizers bench clean

all: build

deps-run: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES)"
deps-test: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES) $(TEST_PACKAGES)"
deps-deb: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES) $(DEB_PACKAGES)"

install-missing:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps-test
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Only the game itself, in a tree of its own without the tests and benchmarks.
run: deps-run
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target zandvonk
	./build-run/zandvonk

# The Debian package, build-run/zandvonk_<version>_<arch>.deb. Every time
# stamp in it is the date of the newest changelog entry, so the same sources
# give the same package whenever and wherever they are built.
# `dpkg-buildpackage -b` builds it the distribution's way instead.
deb: deps-deb
	cmake --preset run
	cmake --build --preset run -j $(JOBS)
	cd build-run && SOURCE_DATE_EPOCH=$$(dpkg-parsechangelog -l ../debian/changelog -STimestamp) \
	  cpack -G DEB

test: build test-default test-sanitizers

test-default: build
	ctest --preset default -j $(JOBS)

# The engine, generator and store tests again under ThreadSanitizer and under
# AddressSanitizer with UndefinedBehaviorSanitizer.
test-sanitizers: deps-test
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/bench/zandvonk-bench

clean:
	rm -rf build build-run build-tsan build-asan
