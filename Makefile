# The two commands of the README:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
BUILD ?= build/release
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test test-asan bench setup configure build fuzz clean install deb

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/src/powderline $(ARGS)

test: build
	@bash scripts/run-tests.sh $(BUILD) $(JOBS)

test-asan:
	@$(MAKE) test BUILD=build/asan CMAKE_FLAGS="-DPOWDERLINE_SANITIZE=ON -DPOWDERLINE_BENCH=OFF"

bench: build
	@bash scripts/run-benchmarks.sh $(BUILD)

fuzz:
	@$(MAKE) build BUILD=build/fuzz CMAKE_FLAGS="-DPOWDERLINE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DPOWDERLINE_BENCH=OFF"

# Installs into PREFIX (default /usr/local; DESTDIR is honoured).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package powderline_<version>_<arch>.deb, in this folder, built
# with Debian's hardening flags.
DEB_BUILD ?= build/deb
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: setup
	@cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_BINDIR=games -DPOWDERLINE_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" > /dev/null
	@cmake --build $(DEB_BUILD) -j $(JOBS) --target powderline packaging_docs
	@cd $(DEB_BUILD) && cpack -G DEB > /dev/null
	@mv $(DEB_BUILD)/powderline_*.deb .
	@ls powderline_*.deb

clean:
	rm -rf build
