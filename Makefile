# make run  - installs what the program needs, builds it, installs it
#             into PREFIX and starts it there
# make install - the same without starting it
# make test - installs what the program and the tests need, builds both
#             and runs every test headless
# make bench - builds and runs the benchmark of the start-up, the game
#              database and the fitting of a notice's text
#
# They install missing Debian packages with apt-get (as root, or through
# sudo) and leave apt alone when everything is there.

BUILD_DIR ?= build
# Where the program is installed: the program folder PREFIX/Tumbolin and,
# beside it, the card folder PREFIX/Tumbolinkarten with the user's cards,
# outside the build folder so that removing the build keeps them.
PREFIX ?= $(HOME)/Tumbolin-Designer
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Sanitizers to build with, for example SANITIZE=address,undefined (in a
# build folder of their own); none when empty.
SANITIZE ?=

# Debian packages that building and running the program needs: compiler
# and build tools, Qt (widgets, printing, the web engine for the help
# viewer and the web page window) with its German translations, giflib for
# writing the program's pictures, libpulse and libsndfile for the sounds,
# libxcb for what the program asks of the window manager beyond Qt,
# and the fonts: DejaVu for the pictures, and the free stand-ins for the
# Windows fonts the cards and windows were made for (Clear Sans for
# "Trebuchet MS", FreeSans for "MS Sans Serif"), with fontTools for
# Python, with which the build makes the window font of FreeSans.
PROGRAM_PACKAGES := cmake make g++ pkg-config \
	qt6-base-dev qt6-webengine-dev qt6-translations-l10n \
	libgif-dev libpulse-dev libsndfile1-dev libxcb1-dev \
	fonts-dejavu-core fonts-clear-sans fonts-freefont-ttf python3-fonttools

# Debian packages that only the tests need: GoogleTest, Qt PDF for
# measuring printed files, Qt's private GUI headers for giving input
# the way the window system gives it, PulseAudio with its pactl for
# the sound server of their own that the sound tests play through, and
# an X server with a window manager of their own (Xvfb, openbox) with
# xdotool and xprop for the tests of the windows on a desktop, and
# libseccomp, with which a test makes one system call of the program fail.
# PulseAudio's server is left out where PipeWire's (pipewire-pulse) is
# installed: both would serve the desktop's sound, and the sound tests
# skip there.
PULSEAUDIO := $(shell dpkg-query -W -f='$${Status}' pipewire-pulse 2>/dev/null | grep -q '^install ok installed' || echo pulseaudio)
TEST_PACKAGES := libgtest-dev libgmock-dev qt6-pdf-dev qt6-base-private-dev \
	$(PULSEAUDIO) pulseaudio-utils xvfb openbox xdotool x11-utils libseccomp-dev

# The build's own make (cmake --build) runs as a sub-make of this one and
# would otherwise tell every folder it enters and leaves.
MAKEFLAGS += --no-print-directory

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Installs the packages of the list given that are missing.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

# Configures the build directory with the tests on or off.
configure = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBOLIN_TESTS=$(1) -DTUMBOLIN_SANITIZE=$(SANITIZE)

.PHONY: deps test-deps build build-tests install run test bench clean

deps:
	$(call install-missing,$(PROGRAM_PACKAGES))

test-deps:
	$(call install-missing,$(PROGRAM_PACKAGES) $(TEST_PACKAGES))

# The program, its tools and its program folder; no tests.
build: deps
	$(call configure,OFF)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and the tests.
build-tests: test-deps
	$(call configure,ON)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Renews the program folder; the card folder is filled from the sample
# cards only when there is none.
install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

run: install
	"$(PREFIX)/Tumbolin/tumbolin-designer"

test: build-tests
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tumbolin-bench
	$(BUILD_DIR)/tumbolin-bench

clean:
	rm -rf $(BUILD_DIR)/CMakeFiles $(BUILD_DIR)/Tumbolin $(BUILD_DIR)/tumbolin-tests
