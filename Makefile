# make run: install what is missing, configure, build and start the editor.
# make test: the same set-up, then every test.
# make fuzz: every reader's fuzz program for FUZZ_SECONDS each (FUZZ_JOBS at once); findings
# go to $(BUILD_DIR)/fuzz/findings. Best in a sanitizer build.
# make BUILD_TYPE=Asan test: every test built under AddressSanitizer and UndefinedBehaviorSanitizer;
# BUILD_TYPE=Tsan under ThreadSanitizer.
BUILD_TYPE ?= Debug
# Each build type keeps a folder of its own, so a sanitizer build never mixes with the Debug one.
ifeq ($(BUILD_TYPE),Debug)
BUILD_DIR ?= build
else
BUILD_DIR ?= build-$(shell echo '$(BUILD_TYPE)' | tr '[:upper:]' '[:lower:]')
endif
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: all deps configure build run test fuzz clean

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

fuzz: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target qv_fuzz_targets
	bash scripts/run-fuzz.sh $(BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf $(BUILD_DIR)
