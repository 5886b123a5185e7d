# A new release is one entry of the record: the version and date are the
# newest's, and the changelog and metainfo have every release, newest
# first. Usage: cmake -DFIXTURES=DIR -P check_release_record.cmake
set(RAIZES_RELEASES ${FIXTURES}/two-releases)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Releases.cmake)
function(expect what value wanted)
    if(NOT value STREQUAL wanted)
        message(FATAL_ERROR "FAIL: ${what} is\n${value}\nnot\n${wanted}")
    endif()
endfunction()
expect("the version" "${RAIZES_VERSION}" "1.1.0")
expect("the date" "${RAIZES_RELEASE_DATE}" "2027-02-01")
expect("the changelog" "${RAIZES_CHANGELOG_ENTRIES}" "raizes (1.1.0) unstable; urgency=medium

  * Second release: a note
    over two lines & one <sign>.

 -- Raizes developers <maintainers@raizes.invalid>  Mon, 01 Feb 2027 00:00:00 +0000

raizes (1.0.0) unstable; urgency=medium

  * First release.

 -- Raizes developers <maintainers@raizes.invalid>  Tue, 22 Dec 2026 00:00:00 +0000")
expect("the metainfo's releases" "${RAIZES_METAINFO_RELEASES}" "    <release version=\"1.1.0\" date=\"2027-02-01\">
      <description>
        <p>Second release: a note over two lines &amp; one &lt;sign>.</p>
        <p xml:lang=\"pt-BR\">Segunda versão.</p>
      </description>
    </release>
    <release version=\"1.0.0\" date=\"2026-12-22\">
      <description>
        <p>First release.</p>
        <p xml:lang=\"pt-BR\">Primeira versão.</p>
      </description>
    </release>
")
message("ok: two releases, the newest first, in the version, the changelog and the metainfo")
