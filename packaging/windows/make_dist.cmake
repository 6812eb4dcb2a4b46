# Run by the quilovanta_dist target: stages the installed program, then makes the
# installer and the portable zip from it.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DDIST=... -DNSI=... -DMAKENSIS=... -DZIP=...
#         -DVERSION=... -P make_dist.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_checked.cmake")

file(REMOVE_RECURSE "${STAGE}" "${DIST}")
file(MAKE_DIRECTORY "${DIST}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}" --strip)

# settle(FOLDER): the installer and the zip keep each file's date and mode, so every file
# and folder below FOLDER gets the same ones in every build: readable by all, and dated
# by SOURCE_DATE_EPOCH when it is set (a release sets it to its commit's date).
function(settle folder)
    run(chmod -R u=rwX,go=rX "${folder}")
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        file(GLOB_RECURSE entries LIST_DIRECTORIES true "${folder}/*")
        run(touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${folder}" ${entries})
    endif()
endfunction()
settle("${STAGE}")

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
settle("${zip_root}")
# Its members named one by one in sorted order (zip -r takes them in the order the file
# system lists them), with their dates in UTC (a zip holds local times) and without the
# extra fields of Unix owners and times (-X).
file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE "${zip_root}" "${zip_root}/Quilovanta/*")
list(SORT members)
run("${CMAKE_COMMAND}" -E chdir "${zip_root}" "${CMAKE_COMMAND}" -E env TZ=UTC
    "${ZIP}" -q -X "${DIST}/quilovanta-${VERSION}-windows-x64.zip" Quilovanta ${members})
