# make run  - installs what is missing, builds and starts the program
# make test - installs what is missing, builds and runs every test headless

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the build, the tests and the program need.
PACKAGES := cmake make g++ pkg-config \
	qt6-base-dev qt6-multimedia-dev qt6-webengine-dev qt6-svg-dev qt6-translations-l10n \
	libgtest-dev libgmock-dev \
	gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
	fonts-dejavu-core xvfb xauth
PACKAGES += qt6-pdf-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/Tumbolin/tumbolin-designer

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)/CMakeFiles $(BUILD_DIR)/Tumbolin $(BUILD_DIR)/tumbolin-tests
