# Sourced by windows.sh and web.sh: Qt built from Debian's own qt6-base source for another
# system, once per machine, into a cache folder outside the repository, QUORVANE_CACHE
# (/var/cache/quorvane by default, else ~/.cache/quorvane), named by a hash of its recipe and
# reused while the recipe is unchanged; a build that is stopped leaves no cache.

# The version of Debian's Qt, whose host tools (moc, uic, rcc) the build uses: the source must
# be of the same version.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# Debian's source packages, for Qt's: a deb-src entry for bookworm when there is none.
qt_source_listed() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base' && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" tee /etc/apt/sources.list.d/quorvane-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=1200 update -q
}

cache=${QUORVANE_CACHE:-/var/cache/quorvane}
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvane
    mkdir -p "$cache"
fi

# cached_qt NAME RECIPE CONFIGURE-OPTION... [-- CMAKE-OPTION...]: sets qt to the folder of Qt
# for NAME built by that recipe (a hash of everything that makes it), building it first when the
# cache lacks it. The build runs in a scratch folder beside the cache and its installed tree is
# renamed into place only once it is whole. One build at a time per recipe: a second run waits
# for the first and takes its Qt.
cached_qt() {
    local name=$1 recipe=$2
    shift 2
    qt=$cache/qt-$name-$recipe
    exec 9>"$cache/.qt-$name-$recipe.lock"
    flock 9
    if [ ! -d "$qt" ]; then
        qt_source_listed
        (build_qt "$name" "$qt" "$@")
    fi
    flock -u 9
    exec 9>&-
}

build_qt() {
    local name=$1 qt=$2
    shift 2
    local work
    work=$(mktemp -d "$(dirname "$qt")/.$(basename "$qt").XXXXXX")
    trap 'rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM
    echo "Building Qt $qt_version for $name into $qt"
    (cd "$work" && apt-get source -q "qt6-base=$qt_version")
    local source
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    mkdir "$work/build"
    (cd "$work/build" && "$source/configure" -prefix "$qt" "$@")
    local begun=$SECONDS
    cmake --build "$work/build" --parallel "$(nproc)"
    echo "Qt's build for $name took $((SECONDS - begun)) s on $(nproc) cores"
    DESTDIR=$work/stage cmake --install "$work/build" >/dev/null
    mkdir -p "$work/stage$qt/licenses"
    cp "$source"/LICENSES/{LGPL-3.0-only,GPL-3.0-only}.txt "$work/stage$qt/licenses/"
    mv -T "$work/stage$qt" "$qt"
    rm -rf "$work"
    trap - EXIT INT TERM
}

# built_with_qt BUILD-FOLDER: a build made with another Qt (an older recipe) keeps that Qt in its
# CMake cache, so it is started afresh.
built_with_qt() {
    if [ -f "$1/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:.*=$qt/" "$1/CMakeCache.txt"; then
        rm -rf "$1"
    fi
}
