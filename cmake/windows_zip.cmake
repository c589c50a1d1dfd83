# The release artefact: zunt-<FileVersion>-windows-<arch>.zip at the top of
# the build folder, holding zunt.exe, the level editor zunt-edit.exe beside it
# (its Test in Game starts the game from there), levels/ with the shipped
# levels, README.txt and LICENSE.txt, to unzip and play. Started from its own
# folder, the game finds levels/. The installer (windows_installer.cmake) is
# made from the same staged files.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zip_architecture x64)
else()
  set(zip_architecture x86)
endif()
set(ZUNT_ZIP ${CMAKE_BINARY_DIR}/zunt-${PROJECT_VERSION}-windows-${zip_architecture}.zip)
set(ZUNT_PACKAGE_STAGE ${CMAKE_BINARY_DIR}/package-stage)

# The texts for the person who unzips or installs the game, with the line
# ends of Windows.
set(package_texts ${CMAKE_BINARY_DIR}/package-texts)
configure_file(${PROJECT_SOURCE_DIR}/windows/README.txt.in ${package_texts}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${package_texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)

add_custom_command(
  OUTPUT ${ZUNT_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZUNT_PACKAGE_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZUNT_PACKAGE_STAGE}/levels
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zunt> $<TARGET_FILE:zunt-edit>
          ${package_texts}/README.txt ${package_texts}/LICENSE.txt ${ZUNT_PACKAGE_STAGE}/
  COMMAND ${CMAKE_COMMAND} -E copy ${ZUNT_SHIPPED_LEVELS} ${ZUNT_PACKAGE_STAGE}/levels/
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZUNT_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${ZUNT_PACKAGE_STAGE}
          ${CMAKE_COMMAND} -E tar cf ${ZUNT_ZIP} --format=zip zunt.exe zunt-edit.exe README.txt
          LICENSE.txt levels
  DEPENDS zunt zunt-edit ${ZUNT_SHIPPED_LEVELS} ${package_texts}/README.txt
          ${package_texts}/LICENSE.txt
  COMMENT "Packing ${ZUNT_ZIP}"
  VERBATIM)
add_custom_target(windows-zip DEPENDS ${ZUNT_ZIP})

# What the zip holds; the zip is made by the windows-zip target.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME windows_zip_contents
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/windows/zip_contents.py ${ZUNT_ZIP}
                 ${PROJECT_SOURCE_DIR}/levels)
set_tests_properties(windows_zip_contents PROPERTIES LABELS windows)
