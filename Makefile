# Front end of the CMake build: `make run` starts tavelo, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE = -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
WIN_BUILD ?= build-win
WEB_BUILD ?= build-web
# The page's programs: st (one thread) and mt (threads, for a host that sends COOP/COEP);
# the page test needs both. WEB_SESSIONS: random sessions of each edition against Linux.
WEB_FLAVOURS ?= st mt
WEB_SESSIONS ?= 1000

.PHONY: all run test test-release test-sanitize test-fuzz test-windows deps deps-windows build \
	windows install bench clean web web-serve test-web test-web-page deps-web

all: build

deps:
	@sh tools/deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Once tavelo is built, a run shows nothing but its own output: the program is
# brought up to date quietly, the build's lines shown only when it fails.
run:
	@if [ -x $(BUILD)/tavelo ]; then \
	  cmake --build $(BUILD) -j $(JOBS) --target tavelo >$(BUILD)/run-build.log 2>&1 || \
	    { cat $(BUILD)/run-build.log; exit 1; }; \
	else $(MAKE) --no-print-directory build; fi
	@$(BUILD)/tavelo

test: test-release test-windows test-web test-web-page test-sanitize test-fuzz

test-release: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE "windows|web|web-page"

# The whole suite again on both executables built with AddressSanitizer and
# UndefinedBehaviorSanitizer, when the compiler has them.
test-sanitize: deps
	@if echo 'int main(){}' | $${CXX:-c++} $(SANITIZE) -x c++ - -o /tmp/tavelo-san-check 2>/dev/null; then \
	  cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$(SANITIZE)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" >/dev/null && \
	  cmake --build $(ASAN_BUILD) -j $(JOBS) && \
	  cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS); \
	else echo "tavelo: the compiler has no sanitizers: sanitizer suite skipped"; fi

# The interpreter fuzzed in-process for FUZZ_SECONDS per edition, when clang has
# libFuzzer; a crash, a sanitizer report or a timeout fails the run.
test-fuzz: deps
	@if echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' | \
	    clang++ -fsanitize=fuzzer -x c++ - -o /tmp/tavelo-fuzz-check 2>/dev/null; then \
	  cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DTAVELO_FUZZ=ON -DTAVELO_TESTS=OFF >/dev/null && \
	  cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_tavelo fuzz_tavelo-ancien && \
	  sh fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS); \
	else echo "tavelo: no clang with libFuzzer (clang, libclang-rt-14-dev): fuzzing skipped"; fi

# Windows: both programs cross-built with MinGW-w64, statically linked, then
# packaged in dist/ (a zip and an installer).
deps-windows:
	@sh tools/deps.sh windows

windows: deps-windows
	@if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then \
	  cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	    -DCMAKE_BUILD_TYPE=Release -DTAVELO_TESTS=OFF >/dev/null && \
	  cmake --build $(WIN_BUILD) -j $(JOBS) && \
	  sh tools/windows/paquet.sh $(WIN_BUILD); \
	else echo "tavelo: no MinGW-w64 (g++-mingw-w64-x86-64-posix): no Windows build"; fi

# The Windows programs under Wine: every transcript case, the window, Ctrl-C,
# the package; skipped, and said so, without the cross compiler or Wine.
test-windows: build windows
	@cmake -S . -B $(BUILD) -DTAVELO_WINDOWS_BUILD=$(abspath $(WIN_BUILD)) >/dev/null
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L windows

# The browser's page (dist/web/) and the programs for node (build-web/tavelo-node,
# build-web/tavelo-ancien-node), with Debian's emscripten.
deps-web:
	@sh tools/deps.sh web

web: deps-web
	@if command -v emcc >/dev/null; then \
	  export NODE_PATH=$${NODE_PATH:-/usr/share/nodejs}; \
	  for f in $(WEB_FLAVOURS); do \
	    fils=OFF; [ $$f = mt ] && fils=ON; \
	    emcmake cmake -S . -B $(WEB_BUILD)/$$f -DCMAKE_BUILD_TYPE=Release -DTAVELO_TESTS=OFF \
	      -DTAVELO_WEB_FILS=$$fils -DTAVELO_WEB_SCRIPTS=$(abspath $(WEB_BUILD)) >/dev/null && \
	    cmake --build $(WEB_BUILD)/$$f -j $(JOBS) || exit 1; \
	  done; \
	  sh tools/web/assemble.sh $(WEB_BUILD) dist/web; \
	else echo "tavelo: no emscripten (emscripten): no web build"; fi

# The page served on http://localhost:8026/ with the headers that give it threads.
WEB_PORT ?= 8026
web-serve: web
	@python3 tools/web/serveur.py dist/web $(WEB_PORT)

# The web build: the transcript cases and random sessions under node against the
# Linux build; skipped, and said so, without emscripten.
test-web: build web
	@cmake -S . -B $(BUILD) -DTAVELO_WEB_BUILD=$(abspath $(WEB_BUILD)) -DTAVELO_WEB_SESSIONS=$(WEB_SESSIONS) >/dev/null
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L '^web$$'

# The page in headless Chromium (chromium-headless-shell), against the Linux build;
# skipped, and said so, without Chromium or without the page.
test-web-page: build web
	@cmake -S . -B $(BUILD) -DTAVELO_WEB_BUILD=$(abspath $(WEB_BUILD)) >/dev/null
	@if [ -x /usr/lib/chromium/chromium-headless-shell ] || [ -x /usr/lib/chromium/chromium ]; then \
	  cd $(BUILD) && ctest --output-on-failure -L web-page; \
	else echo "tavelo: no chromium-headless-shell: page test skipped"; fi

# Benchmarks on the Release build; BENCH_ARGS goes to the program (--tout adds
# the 200-point network, --benchmark_filter=REGEX picks benchmarks); then the
# start-up of each program as a whole process, with the libraries it loads;
# then AJUSTER and PRECISION as a whole process on networks of every kind,
# beside the peer adjuster GAMA_LOCAL when it is there, and NIVELER beside
# its levelling; last, how many
# generated 100-point networks AJUSTER takes to the optimum (with numpy).
GAMA_LOCAL ?= ../shared/peers/gama-local
bench: build
	@if [ -x $(BUILD)/bench/tavelo_bench ]; then ./$(BUILD)/bench/tavelo_bench $(BENCH_ARGS); \
	else echo "tavelo: no Google Benchmark (libbenchmark-dev): no benchmarks"; fi
	@python3 bench/demarrage.py $(BUILD)/tavelo $(BUILD)/tavelo-ancien
	@python3 bench/comparaison.py $(BUILD)/tavelo $(GAMA_LOCAL)
	@python3 bench/nivellement_gama.py $(BUILD)/tavelo $(GAMA_LOCAL)
	@python3 bench/optimum.py $(BUILD)/tavelo

# Installs under PREFIX (default /usr/local), below DESTDIR when it is given.
PREFIX ?= /usr/local
install: build
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD) $(WEB_BUILD) dist
