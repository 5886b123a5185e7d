# The build's one date: SOURCE_DATE_EPOCH when it is set; else that of the
# last commit of the project's own history; else, in a source tree without
# it (a release's tarball, also one unpacked inside another repository), the
# release's own date, which is set beside the version: never the clock, nor
# the files' times or another repository's. It reaches the texts
# made at configure time, the toolkit's resource compiler, cpack, and
# scripts/package.sh through the file SOURCE_DATE_EPOCH in the build.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RAIZES_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(RAIZES_SOURCE_DATE_EPOCH "")
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
    if(top AND EXISTS "${top}")
        file(REAL_PATH "${top}" top)
    endif()
    if(top STREQUAL source)
        execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE RAIZES_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT RAIZES_SOURCE_DATE_EPOCH)
        execute_process(COMMAND env LC_ALL=C date -u -d ${RAIZES_RELEASE_DATE} +%s
            OUTPUT_VARIABLE RAIZES_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${RAIZES_SOURCE_DATE_EPOCH})
    # A new commit configures again, so that the date follows it.
    if(top STREQUAL source)
        execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${git_dir}/logs/HEAD")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
        endif()
    endif()
endif()
file(WRITE ${PROJECT_BINARY_DIR}/SOURCE_DATE_EPOCH "${RAIZES_SOURCE_DATE_EPOCH}\n")  # for scripts/package.sh
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RAIZES_SOURCE_DATE_EPOCH}")
string(TIMESTAMP RAIZES_YEAR "%Y" UTC)
