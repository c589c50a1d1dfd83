# What the packages say about the release: who makes it, where it lives, when
# it was made and how many levels come with it.

# A packager sets both. Without a home page no package or metadata names one.
set(ZUNT_HOMEPAGE "" CACHE STRING "The project's home page; empty names none")
# Debian's packaging tools read the packager's name and address from DEBFULLNAME
# and DEBEMAIL; a build without them is marked as a local one.
if(DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME})
  set(default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(default_maintainer "Zunt local build <local-build@zunt.invalid>")
endif()
set(ZUNT_MAINTAINER "${default_maintainer}" CACHE STRING
    "Maintainer of the packages, as 'Name <address>'")
if(NOT ZUNT_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "ZUNT_MAINTAINER must read 'Name <address>', not '${ZUNT_MAINTAINER}'")
endif()

set(ZUNT_RELEASE_DATE 2026-12-16)

# The shipped levels only: never a progress file of someone's game.
file(GLOB ZUNT_SHIPPED_LEVELS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/level*.lvl)
list(LENGTH ZUNT_SHIPPED_LEVELS ZUNT_LEVEL_COUNT)
