# The Debian package, made by cpack from what `cmake --install` puts in place;
# scripts/package.sh then makes it Debian's: it puts in the copyright file
# and changelog that Debian asks of a native package (written here, into
# BUILD/debian), in place of the licence, and lintian's override where the
# system's AppStream needs it.
include(GNUInstallDirs)
set(debian ${PROJECT_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/app/debian/copyright.in ${debian}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/debian/changelog.in ${debian}/changelog @ONLY)
add_custom_command(OUTPUT ${debian}/changelog.gz COMMAND gzip -9nfk ${debian}/changelog DEPENDS ${debian}/changelog)
add_custom_target(raizes_changelog ALL DEPENDS ${debian}/changelog.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME raizes)
set(CPACK_PACKAGE_VERSION ${RAIZES_BUILD_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve quadratic equations in a small window")
set(CPACK_PACKAGE_DESCRIPTION "Raizes solves A·x² + B·x + C = 0 in one small window with texts in
Brazilian Portuguese: type the three whole-number coefficients, click the
button Calcula Raizes and read the roots x' and x''. It says when the equation
is of the first degree or has one root or none; Limpa Tela empties the window
and Instruções explains quadratic equations.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Raizes developers <maintainers@raizes.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Metric twins of Arial, which the window's labels are laid out for: Debian 12
# has them as fonts-liberation2 (its fonts-liberation is the older 1.07),
# Debian 13 as fonts-liberation, where fonts-liberation2 is only a
# transitional package, which apt would take if it came first.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation (>= 1:2) | fonts-liberation2")
# The toolkit's own texts in Portuguese, and its native Wayland client.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The architecture the program is built for: the machine's own, or the
# cross compiler's target.
if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE RAIZES_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
else()
    execute_process(COMMAND dpkg --print-architecture
        OUTPUT_VARIABLE RAIZES_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${RAIZES_DEB_ARCHITECTURE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The same bytes from every build: the commit's date, and modes that do not
# follow the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${RAIZES_SOURCE_DATE_EPOCH})\n")
# The source release is scripts/release.sh's; cpack's own (the target
# package_source), were it made, holds what the source folder holds but the
# builds, the web tests' modules and git's folder, in one tarball.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/node_modules/" "/[.]git/")
include(CPack)
