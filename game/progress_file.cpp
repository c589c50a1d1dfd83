/*
 * Turns three numbers into a short byte string and back. Write passes what Format builds to
 * replacefile::Replace; Read opens the file and leaves the parsing to ReadText. Parsing runs front
 * to back and stores each value once read, so the caller's variables keep their earlier contents
 * from the first gap on.
 */
#include "game/progress_file.h"

#include "game/replace_file.h"
#include "game/text_mode.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace progressfile {

namespace {

// One past INT_MAX is the magnitude of the lowest int, so -2147483648 survives the cap.
constexpr long long kMagnitudeCap = static_cast<long long>(INT_MAX) + 1;

bool IsDigit(int ch) {
    return ch >= '0' && ch <= '9';
}

// Reads a decimal number the way atoi does (leading white space, an optional
// sign, digits up to the first other character), but over all its digits,
// clamped to the int range. False when no digit comes.
bool ReadNumber(std::istream& text, int& value) {
    int ch = text.get();
    while (ch != EOF && std::isspace(static_cast<unsigned char>(ch)))
        ch = text.get();
    const bool negative = ch == '-';
    if (ch == '-' || ch == '+')
        ch = text.get();
    if (!IsDigit(ch))
        return false;
    long long magnitude = 0;
    for (; IsDigit(ch); ch = text.get()) {
        magnitude = magnitude * 10 + (ch - '0');
        // Capping after each digit keeps the next multiplication well inside long long, however
        // many digits follow.
        if (magnitude > kMagnitudeCap)
            magnitude = kMagnitudeCap;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    // Only the upper side needs clamping: 9999999999 is capped to 2147483648 and becomes
    // 2147483647, while its negative already fits.
    value = static_cast<int>(signedValue > INT_MAX ? INT_MAX : signedValue);
    return true;
}

bool ReadLevelByte(std::istream& text, int& level) {
    char ch;
    if (!text.get(ch))
        return false;
    // Plain char is signed or unsigned by platform; the cast makes byte 200 read as -56 on either.
    level = static_cast<signed char>(ch);
    return true;
}

} // namespace

void Read(const std::string& path, int& level, int& maxLevel, int& score) {
    textmode::CInputFile file(path, textmode::CtrlZ::Ordinary);
    if (!file.fail())
        ReadText(file, level, maxLevel, score);
}

void ReadText(std::istream& text, int& level, int& maxLevel, int& score) {
    char separator;
    // The separator is consumed but not compared with a line end.
    if (!ReadLevelByte(text, level) || !ReadLevelByte(text, maxLevel) || !text.get(separator))
        return;
    ReadNumber(text, score);
}

std::string Format(int level, int maxLevel, int score) {
    std::string text;
    text += static_cast<char>(level & 0xFF);
    text += static_cast<char>(maxLevel & 0xFF);
    text += '\n';
    text += std::to_string(score);
    return textmode::ToBytes(text);
}

bool Write(const std::string& path, int level, int maxLevel, int score, std::error_code* pError) {
    return replacefile::Replace(path, Format(level, maxLevel, score), pError);
}

bool Remove(const std::string& path, std::error_code* pError) {
    // Reset so that a stale ENOENT cannot pass for a missing file.
    errno = 0;
    if (std::remove(path.c_str()) == 0 || errno == ENOENT)
        return true;
    if (pError)
        *pError = std::error_code(errno, std::generic_category());
    return false;
}

} // namespace progressfile
