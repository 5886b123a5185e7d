# The Debian package, made by cpack from what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME raizes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calcula as raízes da equação do 2º grau")
set(CPACK_PACKAGE_DESCRIPTION "Raizes resolve a equação A·x² + B·x + C = 0 numa pequena janela: \
digite os três coeficientes inteiros, clique em Calcula Raizes e leia as raízes x' e x''. \
O programa avisa quando a equação é do 1º grau, quando só existe uma raiz e quando não existe raiz.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Raizes developers <maintainers@raizes.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# Library dependencies come from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Metric twins of the fonts the window is laid out for, and the toolkit's own
# texts in Portuguese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
