# Writes a C++ source that holds the compiled resource files of the scaled
# pictures and serves them through zunt_res::ScaledFiles (embedded.h).
#   cmake -DINPUTS=<percent>=<file.res>;... -DOUTPUT=<source.cpp> -P embed_scaled.cmake

set(arrays "")
set(entries "")
set(index 0)
foreach(input IN LISTS INPUTS)
  string(REGEX MATCH "^([0-9]+)=(.*)$" matched "${input}")
  set(percent ${CMAKE_MATCH_1})
  set(path ${CMAKE_MATCH_2})
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 sixteen)
  string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "alignas(8) const unsigned char kScale${index}[${size} + 1] = {\n    ${bytes}\n};\n\n")
  string(APPEND entries "    {${percent}, kScale${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  # No scale drawn: an empty table (one entry that is never counted).
  set(entries "    {0, nullptr, 0},\n")
endif()

file(WRITE "${OUTPUT}.tmp" "// Generated from the compiled pictures of each scale; do not edit.
#include \"res/embedded.h\"

namespace {

${arrays}const zunt_res::ScaledFile kFiles[] = {
${entries}};

} // namespace

namespace zunt_res {

const ScaledFile* ScaledFiles(std::size_t& nCount) {
    nCount = ${index};
    return kFiles;
}

} // namespace zunt_res
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
