# The commands of the README. Every target first installs what is missing.
BUILD      ?= build
RUNBUILD   ?= build-run
BENCHBUILD ?= build-bench
FUZZBUILD  ?= build-fuzz
SANBUILD   ?= build-san
TSANBUILD  ?= build-tsan
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure configure-run build run run-tarvelo test test-sanitizers test-threads format bench fuzz fuzz-configure fuzz-projectbestand fuzz-tarvelo fuzz-rtf clean

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORMITRA_INDEXCONTROLE=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The programs a user starts are optimised, in a folder of their own, with
# the index checks of the problem data kept on: measured with callgrind in
# the optimised build they cost 2 % of a 25-phase wall's instructions and 8 %
# of the probabilistic example's, and they turn a wrong index into a message
# instead of a wrong result. Only the program is built, not the tests,
# benchmarks or tools.
configure-run: deps
	@cmake -S . -B $(RUNBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMITRA_INDEXCONTROLE=ON $(CMAKE_FLAGS) >/dev/null

run: configure-run
	@cmake --build $(RUNBUILD) -j $(JOBS) --target ormitra
	@./scripts/run-ormitra $(RUNBUILD)

# Starts Tarvelo with its built-in example loaded.
run-tarvelo: configure-run
	@cmake --build $(RUNBUILD) -j $(JOBS) --target tarvelo
	@./scripts/run-tarvelo $(RUNBUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitizers
	@$(MAKE) --no-print-directory test-threads

# Formats every C++ source in the style of .clang-format; make test checks it.
format: deps
	@cmake -DBRON=$(CURDIR) -DCLANG_FORMAT=clang-format-14 -DOPLOSSEN=ON -P cmake/FormaatControleren.cmake

# The core libraries and their tests (no windows) once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder of their own.
test-sanitizers: deps
	@cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORMITRA_SANITIZERS=ON -DORMITRA_VENSTERS=OFF -DORMITRA_INDEXCONTROLE=ON >/dev/null
	@cmake --build $(SANBUILD) -j $(JOBS)
	@cd $(SANBUILD) && ctest --output-on-failure -j $(JOBS)

# The tests that compute runs on several threads at once (every example, the
# phi-c reduction, a series of lengths, bent planes, the reliability
# analysis), built with ThreadSanitizer: a data race between two runs fails
# them. Where the machine cannot start a program under ThreadSanitizer, the
# AddressSanitizer build above has run the same comparison.
test-threads: deps
	@cmake -S . -B $(TSANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORMITRA_THREADSANITIZER=ON -DORMITRA_VENSTERS=OFF -DORMITRA_INDEXCONTROLE=ON >/dev/null
	@cmake --build $(TSANBUILD) -j $(JOBS) --target test_ormitra_run
	@./scripts/test-threads $(TSANBUILD)/tests/test_ormitra_run

# Every benchmark program in turn, what it prints also kept beside it
# (bench_*.txt). A benchmark that reports an error has measured nothing:
# after all have run, the target fails naming each program that failed or
# reported one. What is printed is read, not a report file: a program that
# measures by starting itself again prints the errors of both.
bench: deps
	@cmake -S . -B $(BENCHBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMITRA_INDEXCONTROLE=OFF >/dev/null
	@cmake --build $(BENCHBUILD) -j $(JOBS)
	@fout=""; for b in $(BENCHBUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  { "$$b" || echo "$$b: exit status $$?"; } 2>&1 | tee "$$b.txt"; \
	  grep -q "ERROR OCCURRED\|^$$b: exit status" "$$b.txt" && fout="$$fout $$b"; \
	done; \
	if [ -n "$$fout" ]; then echo "make bench: errors in$$fout" >&2; exit 1; fi

# A reader under libFuzzer (clang, AddressSanitizer) for FUZZTIME seconds;
# FUZZ chooses the reader:
#   projectbestand  the project-file reader, from the examples and the model
#                   tests' small files, half of its mutations deleting,
#                   repeating or moving a whole line; new inputs gather in
#                   $(FUZZBUILD)/corpus
#   tarvelo         Tarvelo's input-file reader, from the built-in example and
#                   its seed files; new inputs gather in $(FUZZBUILD)/corpus-tarvelo
#   rtf             the viewer's RTF reader, from its seed files and the golden
#                   reports; new inputs gather in $(FUZZBUILD)/corpus-rtf
FUZZTIME ?= 300
FUZZ     ?= projectbestand
FUZZOPTS  = -max_total_time=$(FUZZTIME) -timeout=10 -rss_limit_mb=4096
fuzz: fuzz-$(FUZZ)

fuzz-configure: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMITRA_FUZZ=ON -DORMITRA_VENSTERS=OFF -DORMITRA_INDEXCONTROLE=ON >/dev/null

fuzz-projectbestand: fuzz-configure
	@cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_projectbestand ormitra-file
	@mkdir -p $(FUZZBUILD)/corpus
	@$(FUZZBUILD)/tools/ormitra-file examples $(FUZZBUILD)/zaad
	@$(FUZZBUILD)/tests/fuzz_projectbestand $(FUZZOPTS) \
	  $(FUZZBUILD)/corpus $(FUZZBUILD)/zaad tests/ormitra/model/bestanden resources/voorbeelden tests/fuzz/zaad

fuzz-tarvelo: fuzz-configure
	@cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_tarvelo tarvelo-calc
	@mkdir -p $(FUZZBUILD)/corpus-tarvelo $(FUZZBUILD)/zaad-tarvelo
	@$(FUZZBUILD)/tools/tarvelo-calc --example $(FUZZBUILD)/zaad-tarvelo/voorbeeld.TarveloIN
	@$(FUZZBUILD)/tests/fuzz_tarvelo $(FUZZOPTS) \
	  $(FUZZBUILD)/corpus-tarvelo $(FUZZBUILD)/zaad-tarvelo tests/fuzz/zaad-tarvelo

fuzz-rtf: fuzz-configure
	@cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_rtflezer
	@mkdir -p $(FUZZBUILD)/corpus-rtf
	@QT_QPA_PLATFORM=offscreen $(FUZZBUILD)/tests/fuzz_rtflezer $(FUZZOPTS) \
	  $(FUZZBUILD)/corpus-rtf tests/fuzz/zaad-rtf tests/ormitra/run/golden

clean:
	rm -rf $(BUILD) $(RUNBUILD) $(BENCHBUILD) $(FUZZBUILD) $(SANBUILD)
