# Reads app/releases (or RAIZES_RELEASES), the one record of the
# releases, before project():
# sets RAIZES_VERSION and RAIZES_RELEASE_DATE (the newest release's), and
# RAIZES_CHANGELOG_ENTRIES and RAIZES_METAINFO_RELEASES, every release as
# the Debian changelog (without its last line's end) and the metainfo's
# <releases> write it. A fault in
# the record stops the configure with its line.
if(NOT RAIZES_RELEASES)
    set(RAIZES_RELEASES ${CMAKE_CURRENT_LIST_DIR}/../app/releases)
endif()
file(STRINGS ${RAIZES_RELEASES} record ENCODING UTF-8)
set(releases "")
set(number 0)
foreach(line IN LISTS record)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    elseif(line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        set(release ${CMAKE_MATCH_1})
        list(APPEND releases ${release})
        set(release_${release}_date ${CMAKE_MATCH_2})
        set(note "")
    elseif(DEFINED release AND line MATCHES "^  (en|pt-BR): (.+)$")
        set(note ${CMAKE_MATCH_1})
        set(release_${release}_${note} "${CMAKE_MATCH_2}")
    elseif(note AND line MATCHES "^    (.+)$")
        string(APPEND release_${release}_${note} "\n${CMAKE_MATCH_1}")
    else()
        message(FATAL_ERROR "${RAIZES_RELEASES}, line ${number}: \"${line}\" is no release, note or note's line")
    endif()
endforeach()
if(NOT releases)
    message(FATAL_ERROR "${RAIZES_RELEASES} has no release")
endif()
list(GET releases 0 RAIZES_VERSION)
set(RAIZES_RELEASE_DATE ${release_${RAIZES_VERSION}_date})

# raizes_changelog_entry(VARIABLE VERSION TEXT WHEN): one entry of the
# Debian changelog for VERSION, TEXT its note (a line of it after the first
# begun with four spaces), dated WHEN as `date -d` takes it (a day, or
# @SECONDS), without the last line's end.
function(raizes_changelog_entry variable version text when)
    execute_process(COMMAND env LC_ALL=C date -u -d ${when} "+%a, %d %b %Y %H:%M:%S +0000"
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" "\n    " text "${text}")
    string(CONCAT entry "raizes (${version}) unstable; urgency=medium\n\n  * ${text}\n\n"
        " -- Raizes developers <maintainers@raizes.invalid>  ${date}")
    set(${variable} "${entry}" PARENT_SCOPE)
endfunction()

set(RAIZES_CHANGELOG_ENTRIES "")
set(RAIZES_METAINFO_RELEASES "")
foreach(release IN LISTS releases)
    foreach(note en pt-BR)
        if(NOT DEFINED release_${release}_${note})
            message(FATAL_ERROR "${RAIZES_RELEASES}: ${release} has no note in ${note}")
        endif()
    endforeach()
    set(date ${release_${release}_date})
    raizes_changelog_entry(entry ${release} "${release_${release}_en}" ${date})
    if(RAIZES_CHANGELOG_ENTRIES)
        string(APPEND RAIZES_CHANGELOG_ENTRIES "\n\n")
    endif()
    string(APPEND RAIZES_CHANGELOG_ENTRIES "${entry}")
    set(paragraphs "")
    foreach(note en pt-BR)
        string(REPLACE "\n" " " text "${release_${release}_${note}}")
        string(REPLACE "&" "&amp;" text "${text}")
        string(REPLACE "<" "&lt;" text "${text}")
        set(language "")
        if(NOT note STREQUAL "en")
            set(language " xml:lang=\"${note}\"")
        endif()
        string(APPEND paragraphs "        <p${language}>${text}</p>\n")
    endforeach()
    string(APPEND RAIZES_METAINFO_RELEASES "    <release version=\"${release}\" date=\"${date}\">\n"
        "      <description>\n${paragraphs}      </description>\n    </release>\n")
endforeach()
# A new entry configures again.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RAIZES_RELEASES})
endif()
