# Two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-test bench clean

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

# Tests build apart, with AddressSanitizer and UndefinedBehaviorSanitizer.
build-test: deps
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUEVRIN_SANITIZE=ON -DQUEVRIN_TESTS=ON >/dev/null
	@cmake --build build-test -j $(JOBS)

run: build
	@build/quevrin

test: build-test
	@bash scripts/run-tests build-test

bench: build
	@for b in build/bench/*; do [ -x "$$b" ] && scripts/xdisplay "$$b"; done

clean:
	rm -rf build build-test
