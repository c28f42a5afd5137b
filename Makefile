# make run     installs what is missing, builds, starts the game (headless autoplay without a display)
# make test    installs what is missing, builds, runs every test; with CI set, what CI runs instead:
#              the format and include checks, one build with ASan+UBSan, validation and warnings as errors running
#              the whole suite, and clang-tidy on the sources the last commit changed
# make lint    clang-tidy on every source
# make bench   release build, every benchmark program, figures beside bench/baseline.json
# make format  clang-format on the tree
# make test-browser  also installs chromium, then runs the report page's browser test
# make kill-test  the game killed at random frames while coins move, its store checked (TRIALS=100)
# make fuzz    the fuzz targets with clang's libFuzzer (build/fuzz/tests/fuzz/fuzz_*)

JOBS ?= $(shell nproc)
# Without a display there is nothing to watch: the game plays itself for a minute.
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
GAME_ARGS ?= --autoplay --seconds 60
else
GAME_ARGS ?=
endif
# What the lint step of CI compares with: the commit before the one under test.
LINT_BASE ?= HEAD~1
BENCH_RESULTS := build/release/bench/results

TRIALS ?= 100

.PHONY: deps run test test-debug test-ci test-browser check-format check-includes lint lint-changed bench bench-baseline format \
	kill-test fuzz fuzz-deps

deps:
	bash scripts/deps.sh

run: deps
	cmake --preset debug > /dev/null
	cmake --build --preset debug --target nestwild -j $(JOBS)
	./build/debug/apps/nestwild/nestwild $(GAME_ARGS)

test-debug: deps
	cmake --preset debug > /dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-ci: deps
	cmake --preset ci > /dev/null
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)

# Only this test needs a browser; deps leaves it out.
test-browser:
	bash scripts/deps.sh --browser
	cmake --preset debug > /dev/null
	cmake --build --preset debug --target nestwild -j $(JOBS)
	ctest --preset debug -R nestwild_report_browser

ifdef CI
test: deps check-format check-includes test-ci lint-changed
else
test: test-debug
endif

check-format:
	bash scripts/check-format.sh

check-includes:
	bash scripts/check-includes.sh

lint: deps
	bash scripts/lint.sh

lint-changed: deps
	bash scripts/lint.sh --changed $(LINT_BASE)

bench: deps
	cmake --preset release > /dev/null
	cmake --build --preset release -j $(JOBS)
	mkdir -p $(BENCH_RESULTS)
	@for program in build/release/bench/bench_*; do \
		echo "== $$program"; \
		$$program --benchmark_out=$(BENCH_RESULTS)/$$(basename $$program).json --benchmark_out_format=json || exit 1; \
	done
	python3 scripts/bench-compare.py $(BENCH_RESULTS)

# The figures of the last `make bench` become the committed baseline.
bench-baseline:
	python3 scripts/bench-compare.py $(BENCH_RESULTS) --update

fuzz-deps:
	bash scripts/deps.sh --fuzz

# Assertions stay on (no NDEBUG): content must never reach one. Run a target
# with its corpus, for example:
#   build/fuzz/tests/fuzz/fuzz_Loader -max_total_time=600 -dict=tests/fuzz/Loader.dict \
#       build/fuzz/corpus-Loader tests/fuzz/corpus/Loader
fuzz: fuzz-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
		-DCMAKE_CXX_COMPILER=clang++-19 \
		-DNESTWILD_FUZZ=ON -DNESTWILD_SANITIZE=ON -DNESTWILD_VALIDATE=ON > /dev/null
	cmake --build build/fuzz --target fuzz_Loader fuzz_Records -j $(JOBS)

format:
	git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -r clang-format-19 -i

kill-test: deps
	cmake --preset debug > /dev/null
	cmake --build --preset debug --target nestwild -j $(JOBS)
	bash scripts/kill_test.sh -n $(TRIALS)
