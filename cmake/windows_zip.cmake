# The release artefact: zunt-<FileVersion>-windows-<arch>.zip at the top of
# the build folder, holding zunt.exe, the level editor zunt-edit.exe beside it
# (its Test in Game starts the game from there) and levels/ with the shipped
# levels, to unzip and play. Started from its own folder, the game finds
# levels/.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zip_architecture x64)
else()
  set(zip_architecture x86)
endif()
set(ZUNT_ZIP ${CMAKE_BINARY_DIR}/zunt-${PROJECT_VERSION}-windows-${zip_architecture}.zip)
set(zip_stage ${CMAKE_BINARY_DIR}/zip-stage)
# The shipped levels only: never a progress file of someone's game.
file(GLOB shipped_levels CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/level*.lvl)

add_custom_command(
  OUTPUT ${ZUNT_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_stage}/levels
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zunt> $<TARGET_FILE:zunt-edit> ${zip_stage}/
  COMMAND ${CMAKE_COMMAND} -E copy ${shipped_levels} ${zip_stage}/levels/
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZUNT_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_stage}
          ${CMAKE_COMMAND} -E tar cf ${ZUNT_ZIP} --format=zip zunt.exe zunt-edit.exe levels
  DEPENDS zunt zunt-edit ${shipped_levels}
  COMMENT "Packing ${ZUNT_ZIP}"
  VERBATIM)
add_custom_target(windows-zip DEPENDS ${ZUNT_ZIP})
