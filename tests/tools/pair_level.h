// A small level that the tools' tests play, check and solve.
#pragma once

#include <string>

// A level with one green pair in row 4 of an open room: solved in one move.
inline std::string PairLevel(const std::string& par = "1", const std::string& end = "\n") {
    const char* rows[] = {"9999999999", "9000000009", "9000000009", "9000000009", "900a00a009",
                          "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"};
    std::string text;
    for (const char* row : rows)
        text += std::string(row) + end;
    return text + par + end;
}
