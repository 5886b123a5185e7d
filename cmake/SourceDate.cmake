# The build's one date: that of the last commit, or SOURCE_DATE_EPOCH when
# it is set, never the clock (the release's own date, which the texts that
# tell of the release give, is set beside the version). It reaches the texts
# made at configure time, the toolkit's resource compiler, cpack, and
# scripts/package.sh through the file SOURCE_DATE_EPOCH in the build.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RAIZES_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE RAIZES_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT RAIZES_SOURCE_DATE_EPOCH)
        # A source tree without its history: the date of its files.
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt RAIZES_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${RAIZES_SOURCE_DATE_EPOCH})
    # A new commit configures again, so that the date follows it.
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
endif()
file(WRITE ${PROJECT_BINARY_DIR}/SOURCE_DATE_EPOCH "${RAIZES_SOURCE_DATE_EPOCH}\n")  # for scripts/package.sh
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RAIZES_SOURCE_DATE_EPOCH}")
string(TIMESTAMP RAIZES_YEAR "%Y" UTC)
# The release's date as Debian's changelog writes it.
execute_process(COMMAND env LC_ALL=C date -u -d ${RAIZES_RELEASE_DATE} "+%a, %d %b %Y %H:%M:%S +0000"
    OUTPUT_VARIABLE RAIZES_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
