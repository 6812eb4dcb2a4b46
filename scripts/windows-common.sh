# What the Windows build and its tests share: where the toolchain file, Qt's options and
# patches are, which Qt is built and where it is cached. Sourced from the project's root.

TOOLCHAIN="$PWD/packaging/windows/mingw-w64-x86_64.cmake"
QT_OPTIONS_FILE="$PWD/packaging/windows/qt-options"
mapfile -t QT_PATCHES < <(find "$PWD/packaging/windows/qt-patches" -name '*.patch' 2>/dev/null | sort)

# Qt's host tools (moc, rcc, uic) and their CMake files, from this machine's Qt.
QT_HOST_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/cmake"

# Qt's options, one a line, without comments or blank lines.
qt_options() { sed 's/#.*//' "$QT_OPTIONS_FILE" | xargs printf '%s\n'; }

# Where the static Qt believes it is installed. Qt compiles its prefix into QtCore, which
# the game links: a fixed one keeps the cache folder (and so the builder's home) out of
# the .exe. It is installed into the cache folder all the same.
QT_BUILT_PREFIX=/opt/quilovanta-qt6-static

# Qt's configure line, one argument a line: the prefix, the options file, then what ties
# the build to this machine's host tools and to the toolchain.
qt_configure_arguments() {
    printf '%s\n' -prefix "$QT_BUILT_PREFIX"
    qt_options
    printf '%s\n' -qt-host-path /usr -- -G Ninja \
        "-DCMAKE_TOOLCHAIN_FILE=$TOOLCHAIN" "-DQT_HOST_PATH_CMAKE_DIR=$QT_HOST_CMAKE_DIR"
    # From Qt 6.5 on, the MIME database is gzipped into QtCore by CMake's own archiver,
    # which writes the time of the build into the gzip header; gzip -n, which Qt uses in
    # its place with this, writes none.
    if dpkg --compare-versions "$QT_VERSION" ge 6.5; then
        printf '%s\n' -DQT_AVOID_CMAKE_ARCHIVING_API=ON
    fi
}

# The compiler flags Qt is built with beyond the toolchain's, for a Qt built in WORK: its
# source and build paths written as fixed names wherever __FILE__ reaches the code.
qt_extra_flags() { printf '%s' "-ffile-prefix-map=$1=/usr/src/quilovanta-qt6-static"; }

# The version of Debian's qt6-base that the host tools come from: the source package of
# the same version (less a binary-only rebuild's "+bN") is the one built for Windows.
QT_HOST_TOOLS_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
if [[ -z $QT_HOST_TOOLS_VERSION ]]; then
    echo "build-windows: cannot read the version of qt6-base-dev-tools (Qt's host tools);" \
        "is the package installed? scripts/setup --windows installs it" >&2
    exit 1
fi
QT_DEBIAN_VERSION=${QT_HOST_TOOLS_VERSION%+b[0-9]*}
QT_VERSION=${QT_DEBIAN_VERSION%%+*}
QT_VERSION=${QT_VERSION%%-*}

# The cache folder: Qt's version and a digest of everything that shapes the build: the
# configure line (options file included), the extra compiler flags, the toolchain file,
# the patches, and the Debian versions of the cross compiler and of the Windows headers
# and libraries.
qt_digest() {
    {
        # Wherever the project is checked out: a clone elsewhere uses the same Qt.
        qt_configure_arguments | sed "s|$PWD|<project>|g"
        qt_extra_flags "<work>"
        cat "$TOOLCHAIN" "${QT_PATCHES[@]}"
        dpkg-query -W g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    } | sha256sum | cut -c1-12
}
WINDOWS_CACHE=${QUILOVANTA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quilovanta/windows}
QT_PREFIX="$WINDOWS_CACHE/qt-$QT_DEBIAN_VERSION-static-$(qt_digest)"

# How a tree of the game is configured for Windows: the cached Qt, this machine's Qt host
# tools, the build-time tools built for this machine in HOST_TOOLS_BUILD, and the same
# bytes from the same source (what the tests run is what a release ships).
HOST_TOOLS_BUILD="$PWD/build/windows/host-tools"
CROSS_CMAKE_OPTIONS=(-G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_PREFIX_PATH="$QT_PREFIX"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_CMAKE_DIR"
    -DQUILOVANTA_HOST_TOOLS_DIR="$HOST_TOOLS_BUILD/assets"
    -DQUILOVANTA_REPRODUCIBLE=ON)
