# Installs the build into a staging prefix and checks the result from there:
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DHELP_SOURCE=... -DAPP_ID=... -DBINDIR=bin
#         -DICON_SIZES=16,22,... -DPROBE_COMPONENT=... [-DAPPSTREAMCLI=... [-DAPPSTREAM_OPTIONS=...]]
#         -P staged_install.cmake
# - the program (alone in <prefix>/BINDIR), its help document, manual pages, desktop
#   entry, metainfo and icons are in place, the desktop entry names the installed icon,
#   and the metainfo's launchable is the installed desktop entry;
# - the installed program, started from an unrelated folder on the offscreen platform,
#   is still running two seconds later;
# - the help layer, run from <prefix>/BINDIR, looks first in <prefix>/share/quilovanta/help
#   and finds the document there.

foreach(var BUILD_DIR STAGE_DIR HELP_SOURCE APP_ID BINDIR ICON_SIZES PROBE_COMPONENT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/installed_checks.cmake")

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(root "${STAGE_DIR}/root")
set(prefix "${root}/usr")
set(elsewhere "${STAGE_DIR}/elsewhere")
file(REMOVE_RECURSE "${STAGE_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

set(expected
    ${BINDIR}/quilovanta
    share/quilovanta/help/ajuda.html
    share/man/man6/quilovanta.6.gz
    share/man/ca/man6/quilovanta.6.gz
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
expect_program_alone("${prefix}" "${BINDIR}" installed ${expected})
# The .deb's own files are not for a plain install.
foreach(file IN ITEMS share/doc/quilovanta share/lintian)
    if(EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "installed, though only the .deb should hold it: ${file}")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                        "${HELP_SOURCE}" "${prefix}/share/quilovanta/help/ajuda.html"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "the installed help document differs from ${HELP_SOURCE}")
endif()

file(STRINGS "${prefix}/share/applications/${APP_ID}.desktop" icon_keys REGEX "^Icon=")
if(NOT icon_keys STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the desktop entry names the icon \"${icon_keys}\", not ${APP_ID}")
endif()
if(APPSTREAMCLI)
    run("${APPSTREAMCLI}" validate-tree --no-net --strict ${APPSTREAM_OPTIONS} "${root}")
endif()

check_program_runs_and_finds_help("${prefix}" "${BINDIR}" "${elsewhere}" installed)

file(REMOVE_RECURSE "${STAGE_DIR}")
