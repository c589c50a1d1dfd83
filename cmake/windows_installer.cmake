# The Windows installer, made by NSIS from the files staged for the zip:
# zunt-<FileVersion>-setup.exe from the 32-bit build (the release, which runs
# on every Windows) and zunt-<FileVersion>-x64-setup.exe from the 64-bit one.
# Both come from windows/zunt.nsi.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(nsis_target amd64-unicode)
  set(ZUNT_INSTALLER ${CMAKE_BINARY_DIR}/zunt-${PROJECT_VERSION}-x64-setup.exe)
else()
  set(nsis_target x86-unicode)
  set(ZUNT_INSTALLER ${CMAKE_BINARY_DIR}/zunt-${PROJECT_VERSION}-setup.exe)
endif()

find_program(ZUNT_MAKENSIS makensis)
if(NOT ZUNT_MAKENSIS)
  add_custom_target(windows-installer
    COMMAND ${CMAKE_COMMAND} -E echo "makensis not found: scripts/install-deps.sh installs nsis"
    COMMAND ${CMAKE_COMMAND} -E false)
  return()
endif()

set(nsis_script ${PROJECT_SOURCE_DIR}/windows/zunt.nsi)
add_custom_command(
  OUTPUT ${ZUNT_INSTALLER}
  COMMAND ${ZUNT_MAKENSIS} -V2 -DTARGET=${nsis_target} -DVERSION=${PROJECT_VERSION}
          -DSTAGE=${ZUNT_PACKAGE_STAGE} -DLEVEL_COUNT=${ZUNT_LEVEL_COUNT}
          -DICON=${PROJECT_SOURCE_DIR}/res/zunt.ico -DOUTFILE=${ZUNT_INSTALLER}
          "-DHOMEPAGE=${ZUNT_HOMEPAGE}" ${nsis_script}
  DEPENDS ${ZUNT_ZIP} ${nsis_script}
  COMMENT "Making ${ZUNT_INSTALLER}"
  VERBATIM)
add_custom_target(windows-installer DEPENDS ${ZUNT_INSTALLER})

# The 64-bit installer installed and uninstalled under Wine; the installer is
# made by the windows-installer target.
zunt_windows_test(windows_installer
                  COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/wine_installer_test.sh
                          ${ZUNT_WINE_SESSION} ${ZUNT_INSTALLER} ${PROJECT_SOURCE_DIR}/levels
                          ${PROJECT_VERSION})
