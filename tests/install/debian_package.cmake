# Makes the .deb from the build with CPack and checks it as Debian would:
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DCPACK=... -DLINTIAN=... -DDPKG_DEB=...
#         -DPACKAGE_BINDIR=games -DVERSION=1.0.0-1 -DPROBE_COMPONENT=...
#         -P debian_package.cmake
# - lintian accepts it with no error and no warning, and reports no hardening flag
#   missing from the program;
# - its control fields: section games, the version, the libraries dpkg-shlibdeps found
#   and the font the windows fall back on as dependencies, qt6-wayland recommended;
# - its files: the program alone in /usr/<PACKAGE_BINDIR>, nothing in /usr/bin, the
#   manual pages, the copyright file and the Debian changelog;
# - the packaged program, started from an unrelated folder on the offscreen platform,
#   is still running two seconds later, and the help layer, run from the package's
#   program folder, finds the packaged help document.

foreach(var BUILD_DIR STAGE_DIR CPACK LINTIAN DPKG_DEB PACKAGE_BINDIR VERSION PROBE_COMPONENT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/installed_checks.cmake")

set(out_dir "${STAGE_DIR}/out")
set(root "${STAGE_DIR}/root")
set(elsewhere "${STAGE_DIR}/elsewhere")
file(REMOVE_RECURSE "${STAGE_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

run("${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${out_dir}")
file(GLOB packages "${out_dir}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages, not one: ${packages}")
endif()

# --fail-on error,warning: any error or warning fails lintian itself. Its notes are
# shown too, and a hardening note fails the test.
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${packages}"
                RESULT_VARIABLE result OUTPUT_VARIABLE lintian_out ERROR_VARIABLE lintian_out)
message(STATUS "lintian ${packages}:\n${lintian_out}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian rejects the package (${result})")
endif()
if(lintian_out MATCHES "hardening-[a-z-]+")
    message(FATAL_ERROR "the program lacks a hardening flag: ${CMAKE_MATCH_0}")
endif()

function(expect_field field pattern)
    execute_process(COMMAND "${DPKG_DEB}" --field "${packages}" ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "${pattern}")
        message(FATAL_ERROR "${field} is \"${value}\", which does not match ${pattern}")
    endif()
endfunction()
expect_field(Section "^games$")
string(REPLACE "." "[.]" version_pattern "${VERSION}")
expect_field(Version "^${version_pattern}$")
expect_field(Depends "(^|, )libqt6widgets6[ ,(]")
expect_field(Depends "(^|, )fonts-liberation2(,|$)")
expect_field(Recommends "(^|, )qt6-wayland(,|$)")

run("${DPKG_DEB}" --extract "${packages}" "${root}")
set(prefix "${root}/usr")
expect_program_alone("${prefix}" "${PACKAGE_BINDIR}" "in the package"
    ${PACKAGE_BINDIR}/quilovanta
    share/quilovanta/help/ajuda.html
    share/man/man6/quilovanta.6.gz
    share/man/ca/man6/quilovanta.6.gz
    share/doc/quilovanta/copyright
    share/doc/quilovanta/changelog.Debian.gz)
if(NOT PACKAGE_BINDIR STREQUAL "bin" AND EXISTS "${prefix}/bin")
    message(FATAL_ERROR "the package also installs into /usr/bin")
endif()

check_program_runs_and_finds_help("${prefix}" "${PACKAGE_BINDIR}" "${elsewhere}" packaged)

file(REMOVE_RECURSE "${STAGE_DIR}")
