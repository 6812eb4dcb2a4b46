# Included by the install and package tests: what both check of an installed tree.

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/run_checked.cmake")

# expect_program_alone(PREFIX BINDIR WHERE FILE...): every FILE, relative to PREFIX,
# exists, and PREFIX/BINDIR holds the program and nothing else. WHERE names the tree in
# messages ("installed", "in the package").
function(expect_program_alone prefix bindir where)
    foreach(file IN LISTS ARGN)
        if(NOT EXISTS "${prefix}/${file}")
            message(FATAL_ERROR "not ${where}: ${prefix}/${file}")
        endif()
    endforeach()
    file(GLOB programs RELATIVE "${prefix}/${bindir}" "${prefix}/${bindir}/*")
    if(NOT programs STREQUAL "quilovanta")
        message(FATAL_ERROR "${prefix}/${bindir} holds ${programs}, not only quilovanta")
    endif()
endfunction()

# check_program_runs_and_finds_help(PREFIX BINDIR ELSEWHERE WHAT): the program in
# PREFIX/BINDIR takes nothing from its command line and opens its start window, so it
# must still be up when a two-second timeout ends it; and the help layer, run from the
# same folder, finds the help document under PREFIX. Both run from the unrelated folder
# ELSEWHERE. WHAT names the tree in messages ("installed", "packaged").
function(check_program_runs_and_finds_help prefix bindir elsewhere what)
    set(ENV{QT_QPA_PLATFORM} offscreen)
    execute_process(COMMAND "${prefix}/${bindir}/quilovanta"
                    WORKING_DIRECTORY "${elsewhere}"
                    TIMEOUT 2
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result MATCHES "timeout")
        message(FATAL_ERROR "the ${what} program ended within two seconds (${result}):\n${out}")
    endif()

    # The probe goes beside the program only for this check.
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
        --component "${PROBE_COMPONENT}")
    execute_process(COMMAND "${prefix}/${bindir}/quilovanta_help_location_probe"
                            "${prefix}/share/quilovanta/help"
                    WORKING_DIRECTORY "${elsewhere}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${what} help was not found from ${prefix}/${bindir} "
                            "(${result}):\n${out}")
    endif()
endfunction()
