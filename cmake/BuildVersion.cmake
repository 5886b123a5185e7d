# Which commit this tree is, and so the build's version. The commit comes
# from the project's own git history, else from app/commit as git archive
# fills it in for a source release; an enclosing repository's is never
# taken. A release is the commit tagged vVERSION, VERSION being the
# newest of app/releases; any other commit builds as
# VERSION+gitYYYYMMDD.COMMIT (its day, and 12 digits of its id), which
# sorts after VERSION and before the next release. A tree with neither
# (a copy of the files alone) builds as VERSION.
# Sets RAIZES_COMMIT_TIME (seconds since 1970, or empty),
# RAIZES_BUILD_VERSION and RAIZES_CHANGELOG_BUILD_ENTRY (the changelog's
# entry of a development build, or empty). Run as a script,
# `cmake -P cmake/BuildVersion.cmake`, it prints the version.
if(CMAKE_SCRIPT_MODE_FILE)
    include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)
endif()
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. REALPATH)

set(commit_id "")
set(RAIZES_COMMIT_TIME "")
set(describe "")
execute_process(COMMAND git -C ${source_dir} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(top AND EXISTS "${top}")
    file(REAL_PATH "${top}" top)
endif()
if(top STREQUAL source_dir)
    execute_process(COMMAND git -C ${source_dir} log -1 "--format=%H %ct"
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND git -C ${source_dir} describe --tags --match v[0-9]* --abbrev=12
        OUTPUT_VARIABLE describe OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit or tag configures again, so that the version follows it.
    execute_process(COMMAND git -C ${source_dir} rev-parse --absolute-git-dir
        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        foreach(moved logs/HEAD refs/tags packed-refs)
            if(EXISTS "${git_dir}/${moved}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/${moved}")
            endif()
        endforeach()
    endif()
else()
    # "ID TIME DESCRIBE" once git archive has filled it in.
    file(STRINGS ${source_dir}/app/commit commit REGEX "^[0-9a-f]+ [0-9]+")
    if(commit MATCHES "^([0-9a-f]+ [0-9]+) ?(.*)$")
        set(commit ${CMAKE_MATCH_1})
        set(describe ${CMAKE_MATCH_2})
    endif()
endif()
if(commit MATCHES "^([0-9a-f]+) ([0-9]+)$")
    set(commit_id ${CMAKE_MATCH_1})
    set(RAIZES_COMMIT_TIME ${CMAKE_MATCH_2})
endif()

set(RAIZES_BUILD_VERSION ${RAIZES_VERSION})
set(RAIZES_CHANGELOG_BUILD_ENTRY "")
if(commit_id AND NOT describe STREQUAL "v${RAIZES_VERSION}")
    string(SUBSTRING ${commit_id} 0 12 short)
    execute_process(COMMAND env LC_ALL=C date -u -d @${RAIZES_COMMIT_TIME} +%Y%m%d
        OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(RAIZES_BUILD_VERSION ${RAIZES_VERSION}+git${day}.${short})
    raizes_changelog_entry(entry ${RAIZES_BUILD_VERSION}
        "Development build of commit ${short}, after release ${RAIZES_VERSION}." @${RAIZES_COMMIT_TIME})
    set(RAIZES_CHANGELOG_BUILD_ENTRY "${entry}\n\n")
endif()

if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${RAIZES_BUILD_VERSION})
endif()
