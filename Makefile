# The two commands of the README: `make run` and `make test`. Both install what is missing first:
# `make run` only what building and running the program needs, `make test` the rest as well.
BUILD ?= build
WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# What tools/install-deps.sh installs, and whether the tests are configured: set per command.
DEPS ?= test
TESTS ?= ON

.PHONY: all deps configure build run test clean

all: build

# A first `make run` configures without the tests; a build tree made before keeps its choice.
run: DEPS = run
run: TESTS = $(if $(wildcard $(BUILD)/CMakeCache.txt),,OFF)

deps:
	@tools/install-deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYLOOM_WERROR=$(WERROR) \
		$(if $(TESTS),-DBUILD_TESTING=$(TESTS)) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program and its data, and no progress lines: warnings and errors still show.
# The program's ending is its own: when it ends as a signal asked (Ctrl-C, SIGTERM, SIGHUP:
# status 128 + the signal), make is given the same signal, so it ends silently with that
# status instead of reporting the run as a failed step of the build.
run: configure
	@echo "Building keyloom in $(BUILD)/ ..."
	@cmake --build $(BUILD) -j $(JOBS) --target keyloom >/dev/null
	@./$(BUILD)/keyloom $(ARGS); status=$$?; \
	case $$status in 129 | 130 | 143) kill -s $$((status - 128)) $$PPID; exit 0 ;; esac; \
	exit $$status

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
