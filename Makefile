# make run    installs what is missing, builds, starts the game (headless autoplay without a display)
# make test   installs what is missing, builds, runs every test (and, with CI set, again under sanitizers)
# make bench  release build, every benchmark program
# make format clang-format on the tree

JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DNESTWILD_WERROR=ON,)
GAME_ARGS ?=

.PHONY: deps run test test-debug test-asan bench format

deps:
	bash scripts/deps.sh

build/%/build.ninja:
	cmake --preset $* $(WERROR) > /dev/null

run: deps
	cmake --preset debug $(WERROR) > /dev/null
	cmake --build --preset debug --target nestwild -j $(JOBS)
	./build/debug/apps/nestwild/nestwild $(GAME_ARGS)

test-debug: deps
	cmake --preset debug $(WERROR) > /dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

test-asan: deps
	cmake --preset asan $(WERROR) > /dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

test: test-debug
ifdef CI
	$(MAKE) test-asan
endif

bench: deps
	cmake --preset release > /dev/null
	cmake --build --preset release -j $(JOBS)
	@for program in build/release/bench/bench_*; do echo "== $$program"; $$program || exit 1; done

format:
	find src apps tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format-19 -i
