# Two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-test build-clang bench clean

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

# Tests build apart, with AddressSanitizer and UndefinedBehaviorSanitizer.
build-test: deps
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUEVRIN_SANITIZE=ON -DQUEVRIN_TESTS=ON >/dev/null
	@cmake --build build-test -j $(JOBS)

# The same sources compiled by clang++, warnings as errors; nothing is run.
build-clang: deps
	@cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DQUEVRIN_TESTS=ON >/dev/null
	@cmake --build build-clang -j $(JOBS)

run: build
	@build/quevrin

test: build-test
	@bash scripts/run-tests build-test

bench: build
	@bash scripts/run-bench build

clean:
	rm -rf build build-test build-clang
