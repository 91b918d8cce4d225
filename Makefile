# The Debian packages each command needs on a fresh machine, in four lists:
# `make run` installs RUN_PACKAGES (building and running the game),
# `make test` adds TEST_PACKAGES and WEB_PACKAGES, `make deb` DEB_PACKAGES
# and `make web` WEB_PACKAGES (the browser version and its browser tests). Each installs
# only what is missing, without the packages apt merely recommends, and does
# nothing when all of it is there. Run as root it installs them itself;
# otherwise through sudo, and where there is no sudo, or it fails, it says
# what to install as root. sudo starts apt-get with a clean environment, so
# DEBIAN_FRONTEND goes in through env.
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
WEB_PACKAGES  := emscripten python3 chromium chromium-driver python3-selenium

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all install-missing deps-run deps-test deps-deb deps-web build run deb web serve-web \
        test test-default test-web test-sanitizers bench bench-web clean

all: build

deps-run: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES)"
deps-test: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES) $(TEST_PACKAGES) $(WEB_PACKAGES)"
deps-web: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES) $(WEB_PACKAGES)"
deps-deb: ; @$(MAKE) --no-print-directory install-missing PACKAGES="$(RUN_PACKAGES) $(DEB_PACKAGES)"

install-missing:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  as_root() { \
	    echo "$$1 As root, install the missing packages with" >&2; \
	    echo "    apt-get install --no-install-recommends$$missing" >&2; \
	    echo "and run make again." >&2; exit 1; \
	  }; \
	  if [ -n "$(SUDO)" ] && ! command -v $(SUDO) >/dev/null 2>&1; then \
	    as_root "There is no sudo here."; \
	  fi; \
	  echo "Installing:$$missing"; \
	  { $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive \
	      apt-get install -y -qq --no-install-recommends $$missing; } || \
	  as_root "The installation failed."; \
	fi

build: deps-test
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Only the game itself, in a tree of its own without the tests and benchmarks.
run: deps-run
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target zandvonk
	./build-run/zandvonk

# The Debian package, build-run/zandvonk_<version>_<arch>.deb, the same bytes
# whenever, wherever and under whatever umask it is built (make_deb.sh).
# `dpkg-buildpackage -b` builds it the distribution's way instead.
deb: deps-deb
	cmake --preset run
	cmake --build --preset run -j $(JOBS)
	sh desktop/make_deb.sh build-run

# The browser version: build-web/ is the whole site, static files only. The
# desktop's glyph tool, built in build-run/, records the field's texts from
# Qt's font first. Debian's emscripten runs its optimiser under node and
# finds Debian's acorn only through NODE_PATH, which a node from elsewhere
# first on PATH lacks.
NATIVE_TOOLS := zandvonk-glyphs zandvonk-boards zandvonk-render
web serve-web test-web bench-web: export NODE_PATH := /usr/share/nodejs
web: deps-web
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target $(NATIVE_TOOLS)
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Plays it at http://localhost:8000/ until Ctrl-C.
serve-web: web
	python3 -m http.server --bind 127.0.0.1 --directory build-web 8000

test: build test-default test-web test-sanitizers

test-default: build
	ctest --preset default -j $(JOBS)

# The core's tests under node, the boards against the desktop's and the
# page in headless Chromium, with the tools of the test build.
test-web: build deps-web
	cmake --preset web -DZANDVONK_NATIVE_BUILD=$(CURDIR)/build
	cmake --build --preset web -j $(JOBS)
	ctest --preset web -j $(JOBS)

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

# The browser page's sizes and times in headless Chromium, beside the
# desktop's for the same work.
bench-web: build test-web
	/usr/bin/python3 bench/web/page_bench.py build-web build

clean:
	rm -rf build build-run build-tsan build-asan build-emscripten build-web
