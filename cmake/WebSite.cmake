# Makes ZIP, the web site in SITE as one archive, the same bytes from every
# build: the files carry the commit's date (EPOCH) and fixed modes, the zip
# no owners.
# cmake -DSITE=dir -DZIP=site.zip -DEPOCH=n -P WebSite.cmake
file(GLOB all RELATIVE "${SITE}" "${SITE}/*")

# The zip is made from copies, so that the site's own files keep the times
# the build gave them and a build with nothing new does nothing.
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
