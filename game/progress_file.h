// The progress file: the level in play, the highest level reached and the
// score, carried from one run to the next.
//
// Bytes, written in text mode (every LF stored as CR LF): the low 8 bits of
// the level, the low 8 bits of the highest level, a line end, then the score
// in decimal ("%d") with nothing after it. Level 3, highest 5, score 7 is
// stored as 3, 5, 13, 10, 55.
//
// Reading takes CR LF as one LF, so a level of 10 reads back as 10, and
// treats byte 26 as an ordinary byte, so a level of 26 reads back too. Each
// level byte reads back as a signed 8-bit value (-128..127 round-trip; 130
// reads as -126). The score is read from all its characters and clamped to
// the 32-bit range.
#pragma once

#include <istream>
#include <string>
#include <system_error>

namespace progressfile {

constexpr const char* kPath = "levels/settings.dat";

// Sets each value only when the file holds it: nothing when the file cannot
// be opened, only the level when the file ends after one byte, and so on.
// The score is set only when the text after the line end begins (after any
// white space and a sign) with a digit.
void Read(const std::string& path, int& level, int& maxLevel, int& score);
// The same on a stream read in text mode with byte 26 as an ordinary byte.
void ReadText(std::istream& text, int& level, int& maxLevel, int& score);

// Replaces the file with the three values. Nothing is written when its
// folder is missing, and on any failure the earlier file stays as it was.
// False on failure, with the system's reason in *pError.
bool Write(const std::string& path, int level, int maxLevel, int score,
           std::error_code* pError = nullptr);

// Deletes the file; a missing file is no error. False when a file is left
// there, with the system's reason in *pError.
bool Remove(const std::string& path, std::error_code* pError = nullptr);

// The bytes Write stores.
std::string Format(int level, int maxLevel, int score);

} // namespace progressfile
