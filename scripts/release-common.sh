# What making a release and checking that it builds the same share: the version, the
# Debian release's suffix, the date every build is stamped with, and the build of the
# cheap Linux artefacts (the program, its generated assets and the .deb). Sourced from
# the project's root by scripts/release and tests/release/build_twice.sh.

# The version, from the one place it is written: the project() line of CMakeLists.txt.
project_version() {
    sed -n 's/^project([A-Za-z]* VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt
}

# The suffix of the .deb's version that names the release it is built on: ~deb12 on
# Debian 12, ~deb13 on Debian 13, ~ubuntu24.04 on Ubuntu 24.04; a Debian release with no
# number yet (testing, unstable) by its codename.
debian_suffix() {
    local ID="" VERSION_ID="" VERSION_CODENAME=""
    # shellcheck disable=SC1091
    source /etc/os-release
    case $ID in
        debian) printf '~deb%s' "${VERSION_ID:-$VERSION_CODENAME}" ;;
        *) printf '~%s%s' "$ID" "${VERSION_ID:-$VERSION_CODENAME}" ;;
    esac | tr -c 'a-z0-9.+~' '.'
}

# The date written into everything a build makes, in seconds since 1970: the last
# commit's, so that the same commit builds the same bytes whenever it is built. A tree
# that is not a Git checkout (a source tarball) has its files dated by that commit.
source_date_epoch() {
    if git rev-parse --git-dir >/dev/null 2>&1; then
        git log -1 --format=%ct
    else
        stat -c %Y CMakeLists.txt
    fi
}

# build_linux SOURCE BUILD SUFFIX: configures SOURCE into BUILD for a release (Release,
# no tests, reproducible, the .deb's version suffix SUFFIX), builds it and makes the .deb
# in BUILD. SOURCE_DATE_EPOCH must be set. Extra arguments after SUFFIX go to the build.
# The umask is Debian's for building packages: CPack gives the .deb's folders and members
# the modes the umask leaves, and a .deb with folders only root may read is broken.
build_linux() (
    local source=$1 build=$2 suffix=$3
    shift 3
    : "${SOURCE_DATE_EPOCH:?build_linux needs SOURCE_DATE_EPOCH}"
    umask 0022
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQUILOVANTA_BUILD_TESTS=OFF -DQUILOVANTA_REPRODUCIBLE=ON \
        "-DQUILOVANTA_DEBIAN_SUFFIX=$suffix" >/dev/null
    cmake --build "$build" "$@" >/dev/null
    cd "$build" && cpack -G DEB >/dev/null
)

# The files of a Linux build that must come out the same: the .deb, what the build
# generates from the assets (the pictures decoded into C++, the icons rendered for the
# desktop, the help compressed into a resource, compiled: rcc's C++ names the help's
# path in a comment), and every file of the web edition's site when it is built.
# Relative to the build folder.
linux_artefacts() {
    (cd "$1" && ls ./*.deb assets/baked_pictures.cpp &&
        find assets/help -name qrc_help.cpp.o &&
        find packaging/hicolor -name '*.png' | LC_ALL=C sort &&
        { [[ ! -d web ]] || find web -type f | LC_ALL=C sort; })
}

# zip_site SITE ZIP: the web edition's folder SITE as ZIP (an absolute path), in one
# folder named as the zip: members in sorted order, readable by all, dated by
# SOURCE_DATE_EPOCH in UTC (a zip holds local times), without Unix owners (-X).
zip_site() (
    local site=$1 zip=$2 top stage
    top=$(basename "$zip" .zip)
    stage=$(dirname "$site")/web-zip
    rm -rf "$stage" "$zip" && mkdir -p "$stage"
    cp -r "$site" "$stage/$top"
    chmod -R u=rwX,go=rX "$stage"
    find "$stage/$top" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    cd "$stage" && find "$top" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip"
)

# compare_files REPORTS A B NAME...: whether each NAME is the same file below A and below
# B. For each that differs, diffoscope (when it is installed) shows how: its whole report
# goes into the folder REPORTS, its first lines to the error output.
compare_files() {
    local reports=$1 a=$2 b=$3 name differ=0 report
    shift 3
    mkdir -p "$reports"
    for name in "$@"; do
        if cmp -s "$a/$name" "$b/$name"; then
            continue
        fi
        differ=1
        echo "differs: $name" >&2
        if command -v diffoscope >/dev/null; then
            report=$reports/$(basename "$name").diffoscope.txt
            diffoscope --text "$report" "$a/$name" "$b/$name" >/dev/null 2>&1 || true
            head -n 60 "$report" >&2
            echo "(diffoscope's whole report: $report)" >&2
        else
            cmp "$a/$name" "$b/$name" >&2 || true
        fi
    done
    return "$differ"
}
