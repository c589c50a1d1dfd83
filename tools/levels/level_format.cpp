/*
 * Checks a level file's bytes against the strict format and reports each departure with its line
 * and column. CheckLevelFormat sets a byte order mark aside, CheckUnmarkedFormat splits the rest
 * as the game's text mode would and passes the lines to the grid and par checks, and the results
 * are then sorted by place. Columns found in the stripped text are shifted back at the end to
 * match the file.
 */
#include "tools/levels/level_format.h"

#include <algorithm>
#include <cstdio>
#include <istream>

#include "game/level_file.h"
#include "game/text_mode.h"
#include "game/tile_kind.h"

namespace levelkit {
namespace {

constexpr char CTRL_Z = 26;
constexpr int PAR_LINE = BOARD_SIZE + 1;

struct Line {
    std::string text;    // without its line end
    bool bEnded = false; // closed by LF or CR LF
};

// Puts printable characters in quotes and gives others by number, a space included: it becomes
// "byte 32". The cast to unsigned keeps bytes from 128 up from turning negative.
std::string Shown(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 33 && byte < 127)
        return std::string("'") + ch + "'";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "byte %u", static_cast<unsigned>(byte));
    return buffer;
}

// The lines as the game's text-mode reading sees them: CR LF ends a line as
// LF does, a lone CR is an ordinary character, Ctrl-Z ends the text.
std::vector<Line> SplitLines(const std::string& bytes) {
    textmode::CInputBytes text(bytes);
    std::vector<Line> lines;
    Line line;
    while (std::getline(text, line.text)) {
        // getline meets the end of the text only when no line feed closed the line, so eof tells
        // an unfinished last line from a finished one. A final line feed adds no empty line.
        line.bEnded = !text.eof();
        lines.push_back(line);
    }
    return lines;
}

void CheckGridLine(const Line& line, int number, std::vector<FormatDiagnostic>& out) {
    const std::string& text = line.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back({number, int(i) + 1, "carriage return without a line feed"});
            break;
        }
        if (levelfile::KindOfCode(text[i]) < 0) {
            out.push_back(
                {number, int(i) + 1, Shown(text[i]) + " is not a tile code (0 9 a b c x)"});
            break;
        }
    }
    // The length is checked even after a bad code, so one line can yield two problems. Nine codes
    // are reported at column 10, the first one missing, and twelve at column 11, the first one too
    // many.
    const int length = static_cast<int>(text.size());
    if (length < BOARD_SIZE)
        out.push_back(
            {number, length + 1, "line has " + std::to_string(length) + " codes, needs 10"});
    else if (length > BOARD_SIZE)
        out.push_back(
            {number, BOARD_SIZE + 1, "line has " + std::to_string(length) + " codes, needs 10"});
    else if (!line.bEnded)
        out.push_back({number, length + 1, "grid line has no line end"});
}

void CheckParLine(const Line& line, std::vector<FormatDiagnostic>& out) {
    const std::string& text = line.text;
    if (text.empty()) {
        out.push_back({PAR_LINE, 1, "par line is empty"});
        return;
    }
    // Stops at the first character that is not a digit, so the digit count below is judged only
    // for a pure number. A missing line end is accepted here, unlike in the grid.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            out.push_back({PAR_LINE, int(i) + 1,
                           Shown(text[i]) + " in the par: the par is a number of moves"});
            return;
        }
    }
    if (text.size() > 2)
        out.push_back({PAR_LINE, 3,
                       "par has " + std::to_string(text.size()) +
                           " digits; the game reads only the first two"});
}

} // namespace

namespace {

std::vector<FormatDiagnostic> CheckUnmarkedFormat(const std::string& bytes) {
    std::vector<FormatDiagnostic> out;
    const std::vector<Line> lines = SplitLines(bytes);
    const int count = static_cast<int>(lines.size());

    for (int i = 0; i < BOARD_SIZE && i < count; ++i)
        CheckGridLine(lines[i], i + 1, out);
    if (count < BOARD_SIZE)
        out.push_back({count + 1, 1, "grid has " + std::to_string(count) + " lines, needs 10"});
    else if (count == BOARD_SIZE)
        out.push_back({PAR_LINE, 1, "missing par line"});
    else
        CheckParLine(lines[BOARD_SIZE], out);
    if (count > PAR_LINE)
        out.push_back({PAR_LINE + 1, 1, "text after the par line is never read"});

    // The split lines already stop at Ctrl-Z, so its place has to be counted in the raw bytes.
    const auto ctrlZ = bytes.find(CTRL_Z);
    if (ctrlZ != std::string::npos) {
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < ctrlZ; ++i) {
            if (bytes[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        out.push_back({line, column, "Ctrl-Z (byte 26) ends the text: nothing after it is read"});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const FormatDiagnostic& a, const FormatDiagnostic& b) {
                         return a.nLine != b.nLine ? a.nLine < b.nLine : a.nColumn < b.nColumn;
                     });
    return out;
}

} // namespace

std::vector<FormatDiagnostic> CheckLevelFormat(const std::string& bytes) {
    const std::string& mark = levelfile::kByteOrderMark;
    if (bytes.compare(0, mark.size(), mark) != 0)
        return CheckUnmarkedFormat(bytes);
    std::vector<FormatDiagnostic> out = CheckUnmarkedFormat(bytes.substr(mark.size()));
    // Columns count bytes of the file, the mark's included.
    for (FormatDiagnostic& d : out)
        if (d.nLine == 1)
            d.nColumn += static_cast<int>(mark.size());
    // Inserted after the shift so that the mark's own column stays 1.
    out.insert(out.begin(),
               {1, 1, "UTF-8 byte order mark: the game skips it, other programs may not", true});
    return out;
}

} // namespace levelkit
