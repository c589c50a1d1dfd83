# Packages of the installed game: `cpack` in the build folder makes a .deb
# and a .tar.gz of what `cmake --install` puts in place. The .deb is then laid
# out as Debian lays out a game (desktop/debian/deb_layout.cmake).
set(CPACK_PACKAGE_NAME zunt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zunt developers")
set(CPACK_PACKAGE_CONTACT "${ZUNT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-sliding puzzle game")
# Lines of at most 80 characters, as the package's description shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Arrow keys slide every block and stone on a 10 by 10 board; blocks of one\n"
  "colour that come to rest side by side vanish. Clear every coloured block to\n"
  "open the next level, in as few moves as you can.\n"
  "\n"
  "${ZUNT_LEVEL_COUNT} levels come with the game, together with a level editor that shows\n"
  "the shortest solution while you draw and a command-line tool that plays,\n"
  "solves, checks and generates levels.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The licence goes with every installed copy; the .deb has its copyright
# file instead.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zunt)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A revision below 1, as for a package Debian does not have: the project
# makes it itself, it is no upload to Debian (which would close the bug that
# asked for the package), and a package of Debian's own, revision 1 and up,
# replaces it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 0zunt1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZUNT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(ZUNT_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZUNT_HOMEPAGE}")
endif()
# The libraries come from the programs' own links (dpkg-shlibdeps); the
# toolkit's screen plugins are loaded at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

# What the layout script adds: the copyright file and the changelog.
set(CPACK_ZUNT_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_ZUNT_HOMEPAGE "${ZUNT_HOMEPAGE}")
set(CPACK_ZUNT_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
execute_process(COMMAND date -u -R -d "${ZUNT_RELEASE_DATE} 12:00" OUTPUT_VARIABLE ZUNT_CHANGELOG_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CPACK_ZUNT_CHANGELOG} @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/deb_layout.cmake)

include(CPack)
