# Packages of the installed game: `cpack` in the build folder makes a .deb
# and a .tar.gz of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME zunt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zunt developers")
set(CPACK_PACKAGE_CONTACT "The Zunt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-sliding puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Arrow keys slide every block and stone on a 10 by 10 board; blocks of one colour that come to rest side by side vanish. Clear every coloured block to open the next level, in as few moves as you can.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZUNT_HOMEPAGE}")
# The libraries come from the programs' own links (dpkg-shlibdeps); the
# toolkit's screen plugins are loaded at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
