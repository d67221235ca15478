# The commands of the README. Every target first installs what is missing.
BUILD      ?= build
BENCHBUILD ?= build-bench
FUZZBUILD  ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench fuzz clean

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORMITRA_INDEXCONTROLE=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds only the program it starts, not the tests and benchmarks.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ormitra
	@./scripts/run-ormitra $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCHBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMITRA_INDEXCONTROLE=OFF >/dev/null
	@cmake --build $(BENCHBUILD) -j $(JOBS)
	@for b in $(BENCHBUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The project-file reader under libFuzzer (clang, AddressSanitizer) for
# FUZZTIME seconds, from the examples and the model tests' small files; new
# inputs gather in $(FUZZBUILD)/corpus.
FUZZTIME ?= 300
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMITRA_FUZZ=ON -DORMITRA_VENSTERS=OFF -DORMITRA_INDEXCONTROLE=ON >/dev/null
	@cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_projectbestand ormitra-file
	@mkdir -p $(FUZZBUILD)/corpus
	@$(FUZZBUILD)/tools/ormitra-file examples $(FUZZBUILD)/zaad
	@$(FUZZBUILD)/tests/fuzz_projectbestand -max_total_time=$(FUZZTIME) -timeout=10 -rss_limit_mb=4096 \
	  $(FUZZBUILD)/corpus $(FUZZBUILD)/zaad tests/ormitra/model/bestanden resources/voorbeelden tests/fuzz/zaad

clean:
	rm -rf $(BUILD) $(BENCHBUILD) $(FUZZBUILD)
