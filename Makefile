# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
RUN_DIR := build/run-books
# The samples' last month with lines, so that a first look shows a filled book.
RUN_MONTH := 2026-11
PREFIX ?= /usr/local

.PHONY: run test deps-run deps-test deps-deb deb release test-build fuzz bench format format-check tidy \
	check-all install clean monkey

run: deps-run release
	mkdir -p $(RUN_DIR)
	cp samples/sole-proprietor.ldg samples/corporate.ldg $(RUN_DIR)/
	build/release/src/app/ledgora --month $(RUN_MONTH) $(RUN_DIR)/sole-proprietor.ldg

test: deps-test test-build
	cd build/test && ctest --output-on-failure -j $(JOBS)

# The monkey on the real window, under the sanitizers: MINUTES of runs from a random seed, or
# the one run of SEED again (EVENTS actions per run).
MINUTES ?= 10
EVENTS ?= 3000
monkey: deps-test test-build
	cd build/test && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/gui/lsan.supp:print_suppressions=0 \
	  tests/monkey/monkey_test $(if $(SEED),--seed $(SEED),--minutes $(MINUTES)) --events $(EVENTS)

deps-run:
	scripts/install-deps.sh run

deps-test:
	scripts/install-deps.sh test

deps-deb:
	scripts/install-deps.sh deb

# The Debian package ledgora_<version>_<arch>.deb, built into build/deb.
deb: deps-deb
	scripts/build-deb.sh

release:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEDGORA_TESTS=OFF -DLEDGORA_APP=ON
	cmake --build build/release -j $(JOBS)

test-build:
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEDGORA_SANITIZE=ON -DLEDGORA_APP=ON
	cmake --build build/test -j $(JOBS)

fuzz: deps-test
	CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEDGORA_FUZZ=ON -DLEDGORA_TESTS=OFF -DLEDGORA_APP=OFF "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link"
	cmake --build build/fuzz -j $(JOBS)

bench: deps-test
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEDGORA_BENCH=ON -DLEDGORA_TESTS=OFF -DLEDGORA_APP=OFF
	cmake --build build/bench -j $(JOBS)

# Both programs, their manual pages, the help page, the desktop entry, the icons, the MIME
# type of *.ldg and the AppStream metainfo.
install: deps-run release
	cmake --install build/release --prefix $(PREFIX)
	if [ -z "$(DESTDIR)" ] && command -v update-mime-database >/dev/null; then update-mime-database $(PREFIX)/share/mime; fi
	if [ -z "$(DESTDIR)" ] && command -v update-desktop-database >/dev/null; then update-desktop-database $(PREFIX)/share/applications; fi

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any tracked source that clang-format would change.
format-check: deps-test
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# The checks of .clang-tidy over src/, in a clang build so that GCC-only options stay out of it.
tidy: deps-test
	CXX=clang++ cmake -S . -B build/tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEDGORA_TESTS=OFF -DLEDGORA_APP=OFF
	run-clang-tidy -p build/tidy -j $(JOBS) -quiet '$(CURDIR)/src/'

# Everything: formatting, the tests, the fuzz targets, the benchmarks and the static checks.
check-all: format-check test fuzz bench tidy

clean:
	rm -rf build
