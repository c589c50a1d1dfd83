# Writes the resource script of one scale of the pictures: the includes and
# language of a program's script and its bitmaps, each taken from the scale's
# folder under the same name and id.
#   cmake -DINPUT=<script.rc> -DFOLDER=<scale folder> -DOUTPUT=<scaled.rc> -P scaled_script.cmake

file(STRINGS "${INPUT}" lines)
get_filename_component(input_name "${INPUT}" NAME)
set(out "// Generated from ${input_name}: its bitmaps as drawn in ${FOLDER}/; do not edit.\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^#include " OR line MATCHES "^LANGUAGE ")
    string(APPEND out "${line}\n")
  elseif(line MATCHES "^([A-Za-z_0-9]+)[ \t]+BITMAP[ \t]+\"([^\"/]+)\"")
    string(APPEND out "${CMAKE_MATCH_1} BITMAP \"${FOLDER}/${CMAKE_MATCH_2}\"\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp" "${out}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
