# make run   installs what is missing, builds, and starts Tilemate
# make test  installs what is missing, builds, and runs every test headless
# make package  builds the Debian package build/tilemate_VERSION_ARCH.deb
# make test SANITIZE=1  the same with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/)
# make e2e-repeat N=10  builds, then runs the end-to-end tests N times in a row, stopping at the first round that
#            fails and naming it and its failed tests
# make fuzz  builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz/ and runs each for
#            FUZZ_SECONDS (10 minutes: before a release); FUZZ_TARGETS picks some of them. A target that finds
#            something stops there; the others still run, and make fails at the end
# make fuzz-keep  merges what the last fuzzing found into the corpus kept in fuzz/corpus/ (small inputs only)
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

FUZZ_SECONDS ?= 600
# Inputs are kept small, so the corpus can live in the repo.
FUZZ_MAX_LEN ?= 4096
FUZZ_TARGETS ?= fuzz_desktopfile fuzz_wave fuzz_picture
FUZZ_BUILD ?= build-fuzz
# The picture libraries and Qt's GIF and JPEG readers built with coverage (scripts/build-fuzz-decoders), in place
# of the system's.
FUZZ_ENV = QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH=$(FUZZ_BUILD)/decoders/prefix/lib \
  QT_PLUGIN_PATH=$(FUZZ_BUILD)/decoders/prefix/plugins
# Allocation stacks are not recorded while fuzzing (a third of the time went to them); a crash's own stack is
# still printed, and running the saved input again with ASAN_OPTIONS unset shows where it was allocated.
# A single request for more than 1 GB gets no memory, as on a machine that does not overcommit, instead of
# stopping the run: libpng asks for a chunk's declared length (2 GB from an 89-byte PNG) before reading it, and
# copes with the refusal. Memory really used is still held to the limit below.
FUZZ_ASAN_OPTIONS ?= malloc_context_size=0:allocator_may_return_null=1:max_allocation_size_mb=1024
# Past half of the memory limit libFuzzer would empty the sanitizer's quarantine (256 MB) and hand its memory
# back every second, so every input after it ran on fresh pages and the rate fell by a third; the limit itself
# still holds. An input runs in well under a second: one that takes 10 s is a hang and is saved as one (left to
# libFuzzer's 20 minutes, a hang would stall the whole run and be reported as nothing).
FUZZ_FLAGS ?= -rss_limit_mb=1024 -purge_allocator_interval=-1 -timeout=10

.PHONY: deps build run test e2e-repeat package bench clean fuzz fuzz-keep

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tilemate/tilemate

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

N ?= 10
# A flaky end-to-end test shows itself over many rounds, not in one.
e2e-repeat: build
	@cd $(BUILD) && for round in $$(seq 1 $(N)); do \
	  echo "== end-to-end round $$round of $(N)"; \
	  rm -f Testing/Temporary/LastTestsFailed.log ./*failure.png; \
	  if ! FAILSHOT=$$PWD/e2e-failure.png ctest -L e2e --output-on-failure; then \
	    echo "== round $$round failed: $$(sed 's/^[0-9]*://' Testing/Temporary/LastTestsFailed.log 2>/dev/null | paste -sd ' ')"; \
	    ls $$PWD/*failure.png 2>/dev/null | sed 's/^/== the screen at the failure: /'; \
	    echo "== $$((round - 1)) of $(N) rounds passed"; \
	    exit 1; \
	  fi; \
	done; \
	echo "== $(N) of $(N) rounds passed"

fuzz:
	scripts/install-deps --fuzz
	scripts/build-fuzz-decoders $(FUZZ_BUILD)/decoders
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTILEMATE_FUZZ=ON -DTILEMATE_BUILD_TESTS=OFF -DTILEMATE_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS) tilemate_fuzz_seeds
	found=; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_ENV) ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) \
	    $(FUZZ_BUILD)/fuzz/$$t -dict=fuzz/tilemate.dict -max_total_time=$(FUZZ_SECONDS) $(FUZZ_FLAGS) \
	    -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/corpus/$$t- \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t $(FUZZ_BUILD)/fuzz/seeds/$${t#fuzz_} || found="$$found $$t"; \
	done; \
	if [ -n "$$found" ]; then echo "== a finding stopped:$$found (saved in $(FUZZ_BUILD)/corpus/)"; exit 1; fi

fuzz-keep:
	set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p fuzz/corpus/$$t; \
	  $(FUZZ_ENV) ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) \
	    $(FUZZ_BUILD)/fuzz/$$t -merge=1 -max_len=$(FUZZ_MAX_LEN) -rss_limit_mb=1024 \
	    fuzz/corpus/$$t $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/fuzz/seeds/$${t#fuzz_}; \
	done

package: build
	cd $(BUILD) && cpack

clean:
	rm -rf build build-asan build-fuzz
