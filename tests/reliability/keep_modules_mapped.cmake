# quilovanta_keep_modules_mapped(): in a sanitizer build, links keep_modules_mapped.cpp
# into every program defined so far, in this folder and every folder below it, so that
# no shared library is unloaded before the leak check at exit (see that file).
function(quilovanta_keep_modules_mapped)
    set(folders "${PROJECT_SOURCE_DIR}")
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE")
                target_sources(${target} PRIVATE
                    "${PROJECT_SOURCE_DIR}/tests/reliability/keep_modules_mapped.cpp")
                # Libraries loaded later find the program's dlclose only if it is exported.
                # GNU ld exports it by itself, since libc defines a dlclose of its own; the
                # option keeps it so with a linker or flags that would not.
                target_link_options(${target} PRIVATE LINKER:--export-dynamic-symbol=dlclose)
            endif()
        endforeach()
        get_property(below DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${below})
    endwhile()
endfunction()
