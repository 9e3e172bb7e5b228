# Thin front door over CMake: `make run` and `make test` are all a newcomer needs.
# Both install what is missing first (see scripts/install-deps.sh).

JOBS ?= $(shell nproc)

.PHONY: help deps build run test test-long package reprotest hostile clean \
	deps-windows windows run-windows test-windows package-windows release \
	windows-here run-windows-here test-windows-here package-windows-here

# Each target with its line of help (## on its line).
help:  ## this list
	@sed -n 's/^\([a-z-]*\):.*## /\1\t/p' Makefile | expand -t 22

deps:  ## what building and testing need, installed where missing
	./scripts/install-deps.sh

build: deps  ## the program, in build/
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build  ## build and start the program
	./build/app/tramela

# The long randomized runs (ctest label "long") are left to `make test-long`.
test: build  ## every test but the long randomized runs
	ctest --preset release -j $(JOBS) -LE long

test-long: build  ## the long randomized runs
	ctest --preset release -j $(JOBS) -L long

# The Debian source package of the last commit and its package for the Debian release this
# machine runs, built by sbuild and checked as Debian does, in build-package/ (README: Install).
package:  ## the Debian package for this machine's release, in build-package/
	mkdir -p build-package
	version=$$(./scripts/version.sh) && \
	  git archive --prefix=tramela-$$version/ -o build-package/tramela-$$version.tar HEAD && \
	  gzip -9nf build-package/tramela-$$version.tar && \
	  JOBS=$(JOBS) ./scripts/debian-package.sh build-package/tramela-$$version.tar.gz build-package \
	    "$$(. /etc/os-release && echo "$$VERSION_CODENAME")"

# The Debian package built twice by reprotest, varied; the same bytes (scripts/reprotest.sh).
reprotest:  ## the Debian package built twice, varied, compared
	./scripts/reprotest.sh

# Hostile input: every test under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# fuzzer, which replays its corpus and fuzzes for FUZZ_SECONDS; any finding fails.
FUZZ_SECONDS ?= 60
hostile: deps  ## every test under the sanitizers, then the fuzzer
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS) $(SANITIZE_CTEST_ARGS)
	JOBS=$(JOBS) ./fuzz/run.sh $(FUZZ_SECONDS)

# Windows: build-windows/app/tramela.exe, cross-built against a static Qt 6.8 for Windows that
# scripts/build-qt-windows.sh puts in ~/.cache (unpacked from ../shared/windows where it is
# there, else built once from Debian's source, about 20 minutes); tested under Wine. That Qt
# comes from Debian 13's compilers, so the work is done in Debian 13: on Debian 12, in a fresh
# Debian 13 chroot (scripts/debian13-windows.sh, through sudo), which runs the *-here targets.
IN_DEBIAN13 = ./scripts/debian13-windows.sh $(MAKE) --no-print-directory JOBS=$(JOBS)

windows:  ## tramela.exe, in build-windows/
	$(IN_DEBIAN13) windows-here

package-windows:  ## the Windows zip and installer
	$(IN_DEBIAN13) package-windows-here

test-windows:  ## the Windows tests, under Wine
	$(IN_DEBIAN13) test-windows-here

# tramela.exe under Wine, in a Wine prefix of the build's own, on this machine's display.
run-windows:  ## tramela.exe under Wine
	$(IN_DEBIAN13) run-windows-here

deps-windows:  ## what the Windows build needs (in Debian 13)
	./scripts/install-deps.sh windows

# A build folder made against another Qt for Windows (Debian 12's compilers made 6.4's) is
# made anew.
windows-here: deps-windows
	qt=$$(./scripts/build-qt-windows.sh) && \
	  { grep -qsF "$$qt/" build-windows/CMakeCache.txt || rm -rf build-windows; }
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

run-windows-here: windows-here
	./build-windows/tramela-wine

# The zip and the installer, in build-windows/. Their notices are read from Qt's source,
# Debian's qt6-base source package, fetched once into ~/.cache/tramela.
package-windows-here: windows-here
	./scripts/qt-source.sh
	cmake --build --preset windows --target package_windows

test-windows-here: package-windows-here
	ctest --preset windows -j $(JOBS)

# Every download of a release in dist/ (DIST=<folder> elsewhere), made from the last commit and
# tested, the same bytes from any clone; signed with TRAMELA_SIGN_PKCS12=<file.p12>
# TRAMELA_SIGN_PASSWORD_FILE=<file> (see docs/releases.md and scripts/release.sh).
release: deps  ## every download of a release, in dist/
	JOBS=$(JOBS) ./scripts/release.sh

clean:  ## remove every build and dist/
	rm -rf build build-* dist
