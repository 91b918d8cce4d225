# Everything a fresh Debian machine needs, in one list; `make deps` installs
# only what is missing (through sudo when not root) and does nothing when all
# of it is there.
PACKAGES := cmake make g++ pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev \
            xvfb xauth xdotool x11-utils libx11-dev fonts-dejavu-core \
            qt6-base-private-dev python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus dbus-x11 \
            dpkg-dev lintian appstream desktop-file-utils man-db libxml2-utils

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run deb test test-default test-sanitizers bench clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Only the game itself, not the tests, tools and benchmarks.
run: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target zandvonk
	./build/zandvonk

# The Debian package, build/zandvonk_<version>_<arch>.deb.
deb: build
	cd build && cpack -G DEB

test: build test-default test-sanitizers

test-default: build
	ctest --preset default -j $(JOBS)

# The engine, generator and store tests again under ThreadSanitizer and under
# AddressSanitizer with UndefinedBehaviorSanitizer.
test-sanitizers: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/bench/zandvonk-bench

clean:
	rm -rf build build-tsan build-asan
