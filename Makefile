# make run: install what is missing, configure, build and start the editor.
# make test: the same set-up, then every test.
# make BUILD_TYPE=Asan test: every test built under AddressSanitizer and UndefinedBehaviorSanitizer.
BUILD_TYPE ?= Debug
# Each build type keeps a folder of its own, so a sanitizer build never mixes with the Debug one.
ifeq ($(BUILD_TYPE),Debug)
BUILD_DIR ?= build
else
BUILD_DIR ?= build-$(shell echo '$(BUILD_TYPE)' | tr '[:upper:]' '[:lower:]')
endif
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR) && ./quorvastelle

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
