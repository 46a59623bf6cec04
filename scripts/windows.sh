#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian 12 and packs it as a Windows user gets it:
#  - Qt 6.4.2 for Windows (Core, Gui, Widgets, PrintSupport, Test), built once per machine from
#    Debian's own qt6-base source with the MinGW-w64 cross compiler into a cache folder outside
#    the repository, QUORVANE_CACHE (/var/cache/quorvane by default), named by a hash of its
#    recipe and reused while the recipe is unchanged; a build that is stopped leaves no cache;
#  - quorvane.exe and the unit tests in build-windows/, warnings as errors; each program there
#    runs under Wine beside what it needs (ctest --test-dir build-windows runs the tests);
#  - build-windows/Quorvane/, the folder of everything the program needs (Qt's DLLs and
#    plugins, the MinGW runtime, its face), zipped as Quorvane-VERSION-windows-x64.zip, and an
#    NSIS installer, Quorvane-VERSION-setup.exe, with a Start-menu entry and an uninstaller.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

# The cross compiler, Wine for the tests, NSIS, Debian's Qt for its host tools (moc, uic, rcc,
# which must be of the source's version), what unpacks a Debian source, and what renders the
# icon.
scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64 nsis dpkg-dev librsvg2-bin imagemagick

# The recipe: the source of the host tools' own version, these options, the toolchain file.
# Tablet support needs the Wacom header, which Debian's source leaves out; Direct2D stays on,
# since PrintSupport calls the DirectWrite engine that it brings.
source scripts/qt-cache.sh
qt_options=(-xplatform win32-g++ -qt-host-path /usr -release -nomake examples -nomake tests
    -no-opengl -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-tabletevent
    -no-pkg-config -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -qt-doubleconversion -no-fontconfig -no-icu)
toolchain=$repo/windows/mingw-w64.cmake
recipe=$({
    echo "$qt_version"
    echo "${qt_options[*]}"
    cat "$toolchain"
} | sha256sum | cut -c1-16)
cached_qt windows "$recipe" "${qt_options[@]}" -- \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -G Ninja
echo "Qt for Windows: $qt"

# The program and its unit tests. GCC 12 at -O3 warns falsely inside libstdc++ (-Wrestrict),
# so the optimiser is told -O2; every program lands in bin/, where its DLLs are put.
build=$repo/build-windows
bin=$build/bin
built_with_qt "$build"
"$qt/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS=-s -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$bin" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/windows/wine-run.sh" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# What the program needs beside it: Qt's libraries and plugins (the window, the drawing without
# a display, Windows' own look), the MinGW runtime, qt.conf that keeps Qt to this folder, and
# the program's face with its licence.
mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
deploy() {
    local folder=$1 qt_libraries=(Core Gui Widgets PrintSupport)
    [ "${2:-}" = --tests ] && qt_libraries+=(Test)
    mkdir -p "$folder"/{platforms,styles,fonts}
    for library in "${qt_libraries[@]}"; do
        cp "$qt/bin/Qt6$library.dll" "$folder/"
    done
    cp "$qt"/plugins/platforms/{qwindows,qoffscreen}.dll "$folder/platforms/"
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
    cp "${mingw_runtime[@]}" "$folder/"
    cp /usr/share/fonts/truetype/liberation/LiberationSansNarrow-{Regular,Bold,Italic,BoldItalic}.ttf \
        "$folder/fonts/"
    printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$folder/qt.conf"
    # The libraries as built carry their symbols: a third of Qt's size, and most of libstdc++'s.
    find "$folder" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
}
deploy "$bin" --tests

version=$(sed -n 's/^project(Quorvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package=$build/Quorvane
rm -rf "$package"
deploy "$package"
cp "$bin/quorvane.exe" "$package/"
# The translations, the tests' made-up language apart, and Qt's own for its dialogs, of the same
# Qt version, where qt.conf has Qt look for them.
mkdir "$package/translations"
cp "$bin"/translations/quorvane_*.qm "$package/translations/"
rm -f "$package"/translations/quorvane_en_XA.qm
cp /usr/share/qt6/translations/qtbase_*.qm "$package/translations/"
mkdir "$package/licenses"
cp packaging/copyright "$package/licenses/Quorvane.txt"
cp "$qt/licenses/LGPL-3.0-only.txt" "$package/licenses/Qt-LGPL-3.0.txt"
cp "$qt/licenses/GPL-3.0-only.txt" "$package/licenses/Qt-GPL-3.0.txt"
cp /usr/share/doc/fonts-liberation/copyright "$package/licenses/Liberation-fonts.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$package/licenses/MinGW-w64.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$package/licenses/GCC-runtime.txt"

zip=Quorvane-$version-windows-x64.zip
rm -f "$build/$zip"
(cd "$build" && cmake -E tar cf "$zip" --format=zip Quorvane)

# The uninstaller removes what the installer put in place, file by file, and a folder only when
# that leaves it empty: the user may have chosen a folder that holds files of their own.
listing=$build/uninstall-files.nsh
(cd "$package" &&
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|' &&
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') \
    >"$listing"
makensis -V2 -DVERSION="$version" -DSOURCE="$package" -DFILES_LISTING="$listing" \
    -DICON="$build/windows/quorvane.ico" -DOUTFILE="$build/Quorvane-$version-setup.exe" \
    windows/quorvane.nsi

du -b "$package/quorvane.exe" "$build/$zip" "$build/Quorvane-$version-setup.exe"
