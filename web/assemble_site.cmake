# Puts the web edition's site together in one folder:
#
#   cmake -DFILES=<list.cmake> -DSITE=<folder> -DWORKER=<sw.js template> -DRECORD=<file>
#         -P assemble_site.cmake
#
# <list.cmake> sets `site_files` to pairs of a name in the site and the file it is made
# of. Each is copied when it differs. Then the service worker is written from its
# template with the list of names and a cache name made from a digest of every name and
# content, so that any change to the site gives a new worker and a new cache. <record>
# keeps the names written last time: a file that has left the site is removed from the
# folder, and nothing else in it is touched.

cmake_minimum_required(VERSION 3.25)

include("${FILES}")

set(names "")
set(digest_lines "")
while(site_files)
    list(POP_FRONT site_files name source)
    # The worker's list is one text split at spaces.
    if(NOT name MATCHES "^[A-Za-z0-9_./-]+$")
        message(FATAL_ERROR "${source}: a site file's name takes letters, digits, '.', '_', '-' and '/' only")
    endif()
    get_filename_component(folder "${SITE}/${name}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${SITE}/${name}" ONLY_IF_DIFFERENT)
    # Readable by the web server, whatever the file it is made of (the linked module is
    # executable).
    file(CHMOD "${SITE}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(SHA256 "${source}" content_digest)
    list(APPEND names "${name}")
    list(APPEND digest_lines "${name} ${content_digest}")
endwhile()
list(SORT names)
list(SORT digest_lines)
list(JOIN digest_lines "\n" digest_input)

file(READ "${WORKER}" worker)
string(SHA256 site_digest "${worker}${digest_input}")
string(SUBSTRING "${site_digest}" 0 16 site_digest)
list(JOIN names " " name_list)
string(REPLACE "@QUILOVANTA_CACHE_NAME@" "quilovanta-${site_digest}" worker "${worker}")
string(REPLACE "@QUILOVANTA_SITE_FILES@" "${name_list}" worker "${worker}")
file(WRITE "${SITE}/sw.js.new" "${worker}")
file(COPY_FILE "${SITE}/sw.js.new" "${SITE}/sw.js" ONLY_IF_DIFFERENT)
file(CHMOD "${SITE}/sw.js" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE "${SITE}/sw.js.new")
list(APPEND names sw.js)

if(EXISTS "${RECORD}")
    file(STRINGS "${RECORD}" written_before)
    foreach(name IN LISTS written_before)
        if(NOT name IN_LIST names)
            file(REMOVE "${SITE}/${name}")
        endif()
    endforeach()
endif()
list(JOIN names "\n" record)
file(WRITE "${RECORD}" "${record}\n")
