# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
# The benchmarks measure the optimised program: a Release build of their own.
BENCH_DIR ?= build-bench
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test build configure deps bench package clean

run: build
	scripts/run-karteo $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

deps:
	scripts/install-deps

# The Debian package and the source tarball, in the build directory.
package: build
	cmake --build $(BUILD_DIR) --target package package_source

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARTEO_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BENCH_DIR) -j $(JOBS)
	scripts/run-benchmarks $(BENCH_DIR)

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
