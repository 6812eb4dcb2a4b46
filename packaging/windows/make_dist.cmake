# Run by the quilovanta_dist target: stages the installed program, then makes the
# installer and the portable zip from it.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DDIST=... -DNSI=... -DMAKENSIS=... -DZIP=...
#         -DVERSION=... -P make_dist.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_checked.cmake")

file(REMOVE_RECURSE "${STAGE}" "${DIST}")
file(MAKE_DIRECTORY "${DIST}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}" --strip)

# The installed size, for the "Apps" list.
file(GLOB_RECURSE staged "${STAGE}/*")
set(bytes 0)
foreach(file IN LISTS staged)
    file(SIZE "${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

run("${MAKENSIS}" -V2 "-DSTAGE=${STAGE}" "-DOUTFILE=${DIST}/quilovanta-${VERSION}-setup.exe"
    "-DESTIMATED_SIZE_KB=${kilobytes}" "${NSI}")

# The zip holds one folder, Quilovanta, laid out as the installed one.
get_filename_component(zip_root "${STAGE}/../zip" ABSOLUTE)
file(REMOVE_RECURSE "${zip_root}")
file(COPY "${STAGE}/" DESTINATION "${zip_root}/Quilovanta")
run("${CMAKE_COMMAND}" -E chdir "${zip_root}"
    "${ZIP}" -qr -X "${DIST}/quilovanta-${VERSION}-windows-x64.zip" Quilovanta)
