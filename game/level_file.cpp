#include "game/level_file.h"

#include "game/text_mode.h"

#include <cstdlib>
#include <string>

namespace levelfile {

namespace {

constexpr int kCodeCount = BOARD_SIZE * BOARD_SIZE;
constexpr int kParLineLimit = 3; // at most two characters and a terminator

bool IsOnBoard(int column, int row) {
    return column >= 0 && column < BOARD_SIZE && row >= 0 && row < BOARD_SIZE;
}

// One line read with a limit: stops at the line end (consumed, not stored),
// after limit - 1 characters (a following line end stays for the next read,
// the stream stays good), or at the end of the text (the fail state too when
// nothing was stored). A stream already at its end or failed yields "".
std::string ReadLimitedLine(std::istream& text, int limit) {
    std::string line;
    if (!text.good())
        return line;
    while (static_cast<int>(line.size()) < limit - 1) {
        const int ch = text.get();
        if (ch == std::char_traits<char>::eof()) {
            text.clear(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return line;
        }
        if (ch == '\n')
            return line;
        line.push_back(static_cast<char>(ch));
    }
    return line;
}

// Reads the bytes that could begin a byte order mark: none when they make a
// whole one, else the ones read, to be taken as ordinary characters.
std::string LeadingBytes(std::istream& text) {
    std::string lead;
    while (lead.size() < kByteOrderMark.size()) {
        const int ch = text.get();
        if (ch == std::char_traits<char>::eof())
            break;
        lead.push_back(static_cast<char>(ch));
        if (lead.back() != kByteOrderMark[lead.size() - 1])
            break;
    }
    return lead == kByteOrderMark ? std::string() : lead;
}

} // namespace

std::string FileName(int level) {
    return "level" + std::to_string(level) + ".lvl";
}

std::string PathFor(int level) {
    return "levels/" + FileName(level);
}

int KindOfCode(char code) {
    switch (code) {
    case '0':
        return TILE_EMPTY;
    case '9':
        return TILE_WALL;
    case 'a':
        return TILE_GREEN;
    case 'b':
        return TILE_PINK;
    case 'c':
        return TILE_BLUE;
    case 'x':
        return TILE_STONE;
    default:
        return -1;
    }
}

char CodeOfKind(int kind) {
    for (const char code : {'0', '9', 'a', 'b', 'c', 'x'})
        if (KindOfCode(code) == kind)
            return code;
    return '?';
}

void ReadGrid(std::istream& text, int (&kind)[BOARD_SIZE][BOARD_SIZE]) {
    for (auto& column : kind)
        for (int& cell : column)
            cell = TILE_EMPTY;
    const std::string pending = LeadingBytes(text);
    std::size_t nextPending = 0;
    int column = 0;
    int row = 0;
    for (int count = 0; count < kCodeCount;) {
        const int ch = nextPending < pending.size()
                           ? static_cast<unsigned char>(pending[nextPending++])
                           : text.get();
        if (ch == std::char_traits<char>::eof())
            return;
        if (ch == '\n') {
            // Any row past the board is as good as the next; capping it keeps
            // a flood of line ends from overflowing the counter.
            if (row < BOARD_SIZE)
                ++row;
            column = 0;
            continue;
        }
        const int code = KindOfCode(static_cast<char>(ch));
        if (code >= 0 && IsOnBoard(column, row))
            kind[column][row] = code;
        ++column;
        ++count;
    }
}

int ReadPar(std::istream& text) {
    ReadLimitedLine(text, kParLineLimit);
    const std::string par = ReadLimitedLine(text, kParLineLimit);
    return std::atoi(par.c_str());
}

void Read(std::istream& text, Level& level) {
    ReadGrid(text, level.kind);
    level.par = ReadPar(text);
}

bool Load(const std::string& path, Level& level) {
    textmode::CInputFile file(path);
    if (file.fail())
        return false;
    Read(file, level);
    return true;
}

} // namespace levelfile
