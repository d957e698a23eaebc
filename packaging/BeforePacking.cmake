# Run by CPack once it has installed the package's files into its staging
# folder and before it packs them (CPACK_PRE_BUILD_SCRIPTS); what is set here
# reaches the Debian generator.

# Every file in the package is dated SOURCE_DATE_EPOCH when the caller gives
# it, and otherwise the last commit's date, so that every build of one commit
# packs the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_SEAWRANGLER_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_failed ERROR_QUIET)
    if(git_failed OR commit_date STREQUAL "")
        message(STATUS "No commit to date the package by: its files carry the time of packing")
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${commit_date})
    endif()
endif()

# The packages of the libraries that the staged programs link, as
# dpkg-shlibdeps names them, ahead of what the package needs besides.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(programs)
foreach(file IN LISTS staged)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")  # an ELF file
        list(APPEND programs "${file}")
    endif()
endforeach()
# dpkg-shlibdeps wants a source package's control file where it runs; that
# stays outside the staging folder, whose every file is packed.
set(shlibdeps_folder "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${shlibdeps_folder}")
file(WRITE "${shlibdeps_folder}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O ${programs}
    WORKING_DIRECTORY "${shlibdeps_folder}"
    OUTPUT_VARIABLE substitutions ERROR_VARIABLE complaints RESULT_VARIABLE shlibdeps_failed)
if(shlibdeps_failed OR NOT substitutions MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of ${programs}:\n${complaints}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
