# Run by cpack on the staged files before it packs them. For the .deb: the
# programs go to the games folder, the manual pages are compressed, and the
# package's documentation folder gets the machine-readable copyright file and
# the changelog. The other packages keep the layout of `cmake --install`.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "no staged programs in ${root}/bin")
endif()

# The programs find their levels as ../share/zunt/levels from their own
# folder, which holds from games/ as it does from bin/.
file(RENAME "${root}/bin" "${root}/games")

# gzip -n keeps the file's name and time out, so the package is the same
# whenever it is made.
function(gzip_best file)
  execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# What the compiler leaves in the programs about itself is of no use to
# anyone running them.
file(GLOB programs "${root}/games/*")
execute_process(COMMAND strip --remove-section=.comment ${programs} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB manual_pages "${root}/share/man/man*/*")
foreach(page IN LISTS manual_pages)
  if(NOT page MATCHES "\\.gz$")
    gzip_best("${page}")
  endif()
endforeach()

set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(REMOVE "${doc}/LICENSE")
file(COPY_FILE "${CPACK_ZUNT_CHANGELOG}" "${doc}/changelog.Debian")
gzip_best("${doc}/changelog.Debian")

# The licence as Debian's copyright format quotes it: every line indented,
# an empty line written as a dot. The project's MIT licence is the one
# Debian names Expat.
file(READ "${CPACK_ZUNT_LICENSE}" licence)
# The permission text, without the title and the copyright line above it.
string(FIND "${licence}" "Permission" start)
string(SUBSTRING "${licence}" ${start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
string(APPEND copyright "Upstream-Name: Zunt\n")
if(CPACK_ZUNT_HOMEPAGE)
  string(APPEND copyright "Source: ${CPACK_ZUNT_HOMEPAGE}\n")
endif()
string(APPEND copyright "\nFiles: *\nCopyright: 2026 The Zunt developers\nLicense: Expat\n ${licence}\n")
file(WRITE "${doc}/copyright" "${copyright}")
