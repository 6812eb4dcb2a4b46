# Run by the quilovanta_older_installer target: an installer of an older version for the
# update case, made by the game's own installer script from a copy of the current stage
# with another version number, a quilovanta.exe of its own (bytes after a Windows
# program's last section are never loaded, so the older program still runs) and one more
# file, which the current version no longer ships.
#   cmake -DSTAGE=... -DOLDER=<folder> -DNSI=... -DMAKENSIS=... -DVERSION=... -P older_installer.cmake
# makes OLDER/stage and OLDER/quilovanta-VERSION-setup.exe.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_checked.cmake")

file(REMOVE_RECURSE "${OLDER}")
file(COPY "${STAGE}/" DESTINATION "${OLDER}/stage")
file(APPEND "${OLDER}/stage/quilovanta.exe" "Quilovanta ${VERSION}")
file(WRITE "${OLDER}/stage/LLEGIU-ME.txt" "Quilovanta ${VERSION}\r\n")
run("${MAKENSIS}" -V2 "-DSTAGE=${OLDER}/stage" "-DOUTFILE=${OLDER}/quilovanta-${VERSION}-setup.exe"
    -DESTIMATED_SIZE_KB=1 "-DVERSION=${VERSION}" -DEXTRA_FILE=LLEGIU-ME.txt "${NSI}")
