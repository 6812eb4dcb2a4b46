#!/usr/bin/env bash
# build_twice.sh WORK_DIR
#
# The cheap part of a release, built twice as scripts/release builds it, must come out
# the same byte for byte: the .deb, what the build generates from the assets (the
# decoded pictures, the desktop icons, the compressed help) and the web edition's site
# when the build makes it. The two builds differ in
# everything a builder may: two copies of the source at different paths with different
# file dates, a build folder inside one and beside the other, another time zone, language
# and umask. Each file that differs is named, with diffoscope's report when it is there.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
cd "$project"
source scripts/release-common.sh

# copy_source TO: the project's own files (Git's, when this is a checkout; else all but
# the build folders) into TO.
copy_source() {
    mkdir -p "$1"
    if git rev-parse --git-dir >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            tar --null --no-recursion -T - -cf - | tar -xf - -C "$1"
    else
        tar --exclude='./build*' --exclude=./dist -cf - . | tar -xf - -C "$1"
    fi
}

rm -rf "$work"
SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH
suffix=$(debian_suffix)
first_source=$work/a/quilovanta
second_source=$work/second-tree/source/quilovanta-copy
copy_source "$first_source"
copy_source "$second_source"
# The first copy's files are all dated 2001, the second's now.
find "$first_source" -exec touch -h -d @1000000000 {} +

# One job each: the suite runs two tests at a time on CI's two cores.
build_linux "$first_source" "$first_source/build" "$suffix" --parallel 1
(
    export TZ=Pacific/Auckland LC_ALL=C.UTF-8 LANG=C.UTF-8
    umask 0077
    build_linux "$second_source" "$work/second-tree/out/build-b" "$suffix" --parallel 1
)

mapfile -t artefacts < <(linux_artefacts "$first_source/build")
if compare_files "$work/diffoscope" "$first_source/build" "$work/second-tree/out/build-b" \
    "${artefacts[@]}"; then
    echo "PASS: the same ${#artefacts[@]} files from both builds:"
    (cd "$first_source/build" && sha256sum "${artefacts[@]}")
else
    echo "FAIL: the two builds differ" >&2
    exit 1
fi
