# Completes the web site in SITE: its service worker, from TEMPLATE, with the
# list of FILES it keeps and a digest of their bytes in its cache's name;
# then ZIP, the site as one archive, the same bytes from every build: the
# files carry the commit's date (EPOCH) and fixed modes, the zip no owners.
# cmake -DSITE=dir -DTEMPLATE=sw.js.in "-DFILES=a;b" -DZIP=site.zip -DEPOCH=n -P WebSite.cmake
set(digests "")
set(names "")
foreach(file ${FILES})
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND digests "${digest} ${file}\n")
    list(APPEND names "'${file}'")
endforeach()
string(SHA256 RAIZES_SITE_DIGEST "${digests}")
string(SUBSTRING "${RAIZES_SITE_DIGEST}" 0 16 RAIZES_SITE_DIGEST)
string(JOIN ", " RAIZES_SITE_FILES ${names})
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)

# The zip is made from copies, so that the site's own files keep the times
# the build gave them and a build with nothing new does nothing.
set(all ${FILES} sw.js)
list(SORT all)
set(staging "${ZIP}.files")
file(REMOVE_RECURSE "${staging}")
file(MAKE_DIRECTORY "${staging}")
foreach(file ${all})
    file(COPY_FILE "${SITE}/${file}" "${staging}/${file}")
    file(CHMOD "${staging}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND touch -d "@${EPOCH}" "${staging}/${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE "${ZIP}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D "${ZIP}" ${all}
    WORKING_DIRECTORY "${staging}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${staging}")
