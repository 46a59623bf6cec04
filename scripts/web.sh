#!/usr/bin/env bash
# Builds the program for the web browser (WebAssembly) on Debian 12 and makes the site:
#  - Qt 6.4.2 for WebAssembly (Core, Gui, Widgets, PrintSupport), built once per machine from
#    Debian's own qt6-base source with Debian's emscripten into the cache folder the Windows
#    build uses (QUORVANE_CACHE, scripts/qt-cache.sh), named by a hash of its recipe;
#  - quorvane.js and quorvane.wasm in build-web/, warnings as errors;
#  - build-web/site/, all a static web host needs: the page, the program, the faces that
#    Chinese and Hindi fetch (cut to the program's words), with .gz and .br copies beside each
#    file for hosts that serve them; and
#    build-web/Quorvane-VERSION-web.zip of that folder.
#   scripts/web.sh                 builds all of it
#   scripts/web.sh --serve [PORT]  builds it, then serves the site on http://127.0.0.1:PORT/
#                                  (8033 by default) until stopped
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
serve=false
port=8033
if [ "${1:-}" = --serve ]; then
    serve=true
    port=${2:-$port}
fi

# Emscripten (with binaryen and Debian's clang and lld), Debian's Qt for its host tools, what
# unpacks a Debian source, brotli for the precompressed copies, fonttools to cut the faces of
# Chinese and Hindi from Debian's Noto faces.
scripts/setup.sh emscripten dpkg-dev brotli fonttools fonts-noto-cjk fonts-noto-core

# Debian's emscripten finds its own tools; Qt's CMake looks for them under $EMSDK, in the layout
# of emscripten's own SDK: a folder of links gives it that. The node on PATH may be another
# than Debian's, which finds emscripten's JavaScript modules only when told where they are;
# another python3 first on PATH would miss Debian's emscripten modules.
source scripts/qt-cache.sh
export EMSDK=$cache/emsdk
mkdir -p "$EMSDK/upstream/emscripten"
ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$EMSDK/.emscripten"
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# The recipe: the source of the host tools' own version, emscripten's version, these options.
# A single thread (no SharedArrayBuffer, so no special headers from the host); no network, SQL
# or D-Bus; none of the modules, image formats, widgets and dialogs the page never shows (its
# printing and saving are the browser's): what Qt builds goes into the program, as its
# accessibility knows every widget that is built.
qt_options=(-xplatform wasm-emscripten -qt-host-path /usr -release -static -nomake examples
    -nomake tests -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-thread
    -no-feature-testlib -no-feature-xml -no-feature-printsupport
    -no-feature-gif -no-feature-ico -no-feature-jpeg
    -no-feature-style-stylesheet -no-feature-graphicsview -no-feature-mdiarea
    -no-feature-dockwidget -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-splashscreen -no-feature-lcdnumber -no-feature-dial
    -no-feature-toolbox -no-feature-wizard -no-feature-colordialog -no-feature-fontdialog
    -no-feature-filedialog -no-feature-inputdialog -no-feature-progressdialog
    -no-feature-errormessage -no-feature-columnview -no-feature-undoview
    -no-feature-keysequenceedit -no-feature-fontcombobox -no-feature-syntaxhighlighter
    -no-feature-commandlinkbutton)
recipe=$({
    echo "$qt_version"
    dpkg-query -W -f='${Version}' emscripten
    echo "${qt_options[*]}"
} | sha256sum | cut -c1-16)
cached_qt wasm "$recipe" "${qt_options[@]}" -- \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -G Ninja
echo "Qt for WebAssembly: $qt"

# The program, optimised for size: what the browser downloads is most of what it waits for.
# The tests are the Linux build's, run against the page (tests/web).
build=$repo/build-web
built_with_qt "$build"
"$qt/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-Os -msimd128" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# A folder the page serves a program from: the page, its script and style, the icon, and the
# program as quorvane.js and .wasm; the page is told the program's size for its progress bar.
page_folder() {
    local folder=$1 program=$2
    rm -rf "$folder"
    mkdir -p "$folder"
    sed "s/@WASM_BYTES@/$(stat -c %s "$program.wasm")/" web/index.html >"$folder/index.html"
    cp web/page.js web/webgl.js web/page.css "$folder/"
    cp "$program.js" "$folder/quorvane.js"
    cp "$program.wasm" "$folder/quorvane.wasm"
    cp desktop/org.example.Quorvane.svg "$folder/quorvane.svg"
}

# Copies compressed ahead of time, for hosts that serve them (scripts/serve.py does): gzip,
# which every browser takes, and brotli, smaller still, which browsers take over HTTPS and from
# 127.0.0.1.
compressed_copies() {
    find "$1" -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.wasm' \
        -o -name '*.svg' -o -name '*.ttf' -o -name '*.otf' \) -print0 |
        while IFS= read -r -d '' file; do
            gzip -9 -n -f -k "$file"
            brotli -q 11 -f -k "$file"
        done
}

# The site: the page and the program, the faces, the licences.
version=$(sed -n 's/^project(Quorvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
site=$build/site
page_folder "$site" "$build/ui/quorvane"
mkdir "$site/licenses"
cp packaging/copyright "$site/licenses/Quorvane.txt"
cp "$qt/licenses/LGPL-3.0-only.txt" "$site/licenses/Qt-LGPL-3.0.txt"
cp "$qt/licenses/GPL-3.0-only.txt" "$site/licenses/Qt-GPL-3.0.txt"
cp /usr/share/doc/fonts-liberation/copyright "$site/licenses/Liberation-fonts.txt"
cp /usr/share/doc/emscripten/copyright "$site/licenses/Emscripten.txt"
# The faces of the languages whose words the program's face cannot draw, cut down to those
# words' glyphs; the program fetches them only for that language.
/usr/bin/python3 scripts/subset-faces.py translations \
    /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf "$site/fonts"
cp /usr/share/doc/fonts-noto-cjk/copyright "$site/licenses/Noto-CJK-fonts.txt"
cp /usr/share/doc/fonts-noto-core/copyright "$site/licenses/Noto-fonts.txt"

compressed_copies "$site"
# The benchmark's floor on the same page, served as the site is (bench/web/bench_web.py).
page_folder "$build/floor-site" "$build/bench/web/web_floor"
compressed_copies "$build/floor-site"

zip=Quorvane-$version-web.zip
rm -f "$build/$zip"
(cd "$build" && cmake -E tar cf "$zip" --format=zip site)
du -b "$site/quorvane.wasm" "$site/quorvane.wasm.gz" "$site/quorvane.wasm.br" "$build/$zip"

if $serve; then
    echo "Serving $site; stop with Ctrl+C"
    exec /usr/bin/python3 scripts/serve.py "$site" "$port"
fi
