# make run   installs what is missing, builds, and starts Tilemate
# make test  installs what is missing, builds, and runs every test headless
# make test SANITIZE=1  the same with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/)
BUILD_TYPE ?= RelWithDebInfo
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DTILEMATE_SANITIZE=ON
else
BUILD ?= build
endif
JOBS ?= $(shell nproc)
# ccache hits across clones and work trees: paths inside the tree are hashed relative to it
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: deps build run test bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tilemate/tilemate

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan
