# The build's one date: SOURCE_DATE_EPOCH when it is set; else the time of
# the tree's commit (BuildVersion.cmake: from the project's own history, or
# a source release's app/commit); else, in a copy of the files alone, the
# release's own date: never the clock, nor the files' times or another
# repository's. It reaches the texts
# made at configure time, the toolkit's resource compiler, cpack, and
# scripts/package.sh through the file SOURCE_DATE_EPOCH in the build.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RAIZES_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(RAIZES_SOURCE_DATE_EPOCH ${RAIZES_COMMIT_TIME})
    if(NOT RAIZES_SOURCE_DATE_EPOCH)
        execute_process(COMMAND env LC_ALL=C date -u -d ${RAIZES_RELEASE_DATE} +%s
            OUTPUT_VARIABLE RAIZES_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${RAIZES_SOURCE_DATE_EPOCH})
endif()
file(WRITE ${PROJECT_BINARY_DIR}/SOURCE_DATE_EPOCH "${RAIZES_SOURCE_DATE_EPOCH}\n")  # for scripts/package.sh
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RAIZES_SOURCE_DATE_EPOCH}")
string(TIMESTAMP RAIZES_YEAR "%Y" UTC)
