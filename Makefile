# make run: install what is missing, build and start the program (under Xvfb when there is no display)
# make test: install what is missing, build with the sanitizers and run every test headless
# make bench: build optimised and run the benchmarks
# make package: build optimised and make the Debian package build/package/tubulao_<version>_<arch>.deb
JOBS ?= $(shell nproc)
# A compiler cache, when the machine has one, makes rebuilds of unchanged files (another clone, a clean
# build) nearly free; paths are taken relative to the clone so clones share it.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
CACHE_FLAGS := -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
endif

.PHONY: run test bench package screenshots icons deps clean

deps:
	bash scripts/install-deps

build/release/tubulao: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTUBULAO_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target tubulao

run: build/release/tubulao
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/release/tubulao; \
	else xvfb-run -a -s "-screen 0 1024x768x24" ./build/release/tubulao; fi

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTUBULAO_SANITIZE=ON -DTUBULAO_TESTS=ON $(CACHE_FLAGS)
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTUBULAO_TESTS=OFF -DTUBULAO_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	bash bench/run

package: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTUBULAO_TESTS=OFF
	cmake --build build/release -j $(JOBS)
	cpack --config build/release/CPackConfig.cmake -G DEB -B build/package
	@ls build/package/tubulao_*.deb

# Pictures of the windows at 800 × 600, 1024 × 768 and 1920 × 1080 into docs/.
screenshots: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTUBULAO_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target screenshots tubulao
	# The example building, sized, for the building window's pictures.
	rm -rf build/release/example && mkdir -p build/release/example
	./build/release/tubulao building new tests/data/terreno.vrd -o build/release/example/predio.obra
	./build/release/tubulao building import tests/data/relatorio-cargas.csv --into build/release/example/predio.obra \
		--columns pillar,name,N,Mx,My,Hx,Hy --service-from-ultimate
	./build/release/tubulao building import tests/data/locacao.csv --into build/release/example/predio.obra \
		--columns pillar,x,y,level
	./build/release/tubulao building size build/release/example/predio.obra
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" ./build/release/screenshots docs "" build/release/example/predio.obra
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" ./build/release/screenshots docs -1024x768 build/release/example/predio.obra
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" ./build/release/screenshots docs -1920x1080 build/release/example/predio.obra

# The program icon's pictures drawn again from resources/mainicon.svg, after it changes.
icons: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTUBULAO_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target program_icons
	QT_QPA_PLATFORM=offscreen ./build/release/program_icons resources/icons/program

clean:
	rm -rf build
