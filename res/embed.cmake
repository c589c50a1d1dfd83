# Writes a C++ source that holds the bytes of a file and serves them through
# the functions of embedded.h.
#   cmake -DINPUT=<file> -DOUTPUT=<source.cpp> -P embed.cmake

file(READ "${INPUT}" hex HEX)
get_filename_component(input_name "${INPUT}" NAME)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
# 0xNN, per byte; a line break after every 16 bytes keeps the source readable.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 16 sixteen)
string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")

file(WRITE "${OUTPUT}.tmp" "// Generated from ${input_name}; do not edit.
#include \"res/embedded.h\"

namespace {

// One spare byte keeps the array valid when the file is empty.
alignas(8) const unsigned char kBytes[${size} + 1] = {
    ${bytes}
};

} // namespace

namespace zunt_res {

const unsigned char* Data() { return kBytes; }

std::size_t Size() { return ${size}; }

} // namespace zunt_res
")
# Replacing the source only when it changed spares a recompile.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
