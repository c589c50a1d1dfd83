/*
 * Checks how the text of a level becomes a board of tile kinds and a par number. Many tests build
 * bytes with LevelText, run them through ReadText and compare the board, turned back into rows of
 * codes, with the rows expected. Grid and par come from one stream, so the grid is read first and
 * the par is taken from where it stopped. Two parameterised suites vary the text after the grid
 * and the shape of the grid itself; the last tests use Load with paths in a temporary folder.
 */
#include "game/level_file.h"
#include "game/text_mode.h"

#include "support/board_rows.h"
#include "support/case_name.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_rows::Rows;

// Holds each of the codes 0, 9, a, b, c and x in an unsymmetric layout, so a misread code or a
// swap of rows and columns changes the rows that come back.
const Rows kLevel = {"9999999999", "9a0b0c0x09", "9000b00009", "9xx00a0009", "9000000009",
                     "90c0000009", "9000099009", "9b000000a9", "9000000c09", "9999999999"};

std::string LevelText(const Rows& rows, const std::string& lineEnd, const std::string& tail) {
    std::string text;
    for (const std::string& row : rows)
        text += row + lineEnd;
    return text + tail;
}

struct Read {
    Rows rows;
    int par;
};

// Runs both readers over one stream. ReadGrid must finish before ReadPar starts, because the par
// is found by its position behind the grid, not by a search.
Read ReadText(const std::string& bytes) {
    textmode::CInputBytes in(bytes);
    int kind[BOARD_SIZE][BOARD_SIZE];
    levelfile::ReadGrid(in, kind);
    return {testing_rows::RowsOf(kind), levelfile::ReadPar(in)};
}

TEST(LevelFile, PathIsTheLevelNumberInDecimal) {
    EXPECT_EQ(levelfile::PathFor(1), "levels/level1.lvl");
    EXPECT_EQ(levelfile::PathFor(12), "levels/level12.lvl");
    EXPECT_EQ(levelfile::PathFor(0), "levels/level0.lvl");
    EXPECT_EQ(levelfile::PathFor(-3), "levels/level-3.lvl");
}

TEST(LevelFile, EveryCodeLandsInItsCell) {
    const Read read = ReadText(LevelText(kLevel, "\n", "12\n"));
    EXPECT_EQ(read.rows, kLevel);

    // The raw array is checked as well because it is indexed column first: kind[4][2] is column 4
    // of row 2, the b in 9000b00009.
    int kind[BOARD_SIZE][BOARD_SIZE];
    textmode::CInputBytes in(LevelText(kLevel, "\n", ""));
    levelfile::ReadGrid(in, kind);
    EXPECT_EQ(kind[4][2], TILE_PINK);  // line 3, character 5
    EXPECT_EQ(kind[9][9], TILE_WALL);  // line 10, character 10
    EXPECT_EQ(kind[8][7], TILE_GREEN); // line 8, character 9
}

TEST(LevelFile, CrLfAndLfFilesReadAlike) {
    const Read lf = ReadText(LevelText(kLevel, "\n", "12\n"));
    const Read crlf = ReadText(LevelText(kLevel, "\r\n", "12\r\n"));
    EXPECT_EQ(crlf.rows, lf.rows);
    EXPECT_EQ(crlf.par, 12);
    EXPECT_EQ(lf.par, 12);
}

TEST(LevelFile, ByteOrderMarkChangesNeitherBoardNorPar) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
        const Read plain = ReadText(LevelText(kLevel, lineEnd, "12\n"));
        const Read marked =
            ReadText(levelfile::kByteOrderMark + LevelText(kLevel, lineEnd, "12\n"));
        EXPECT_EQ(marked.rows, plain.rows);
        EXPECT_EQ(marked.par, 12);
    }
}

// Nothing behind the last code is consumed: the next character is the end of line ten, and its CR
// LF arrives as one line feed. The par reader counts on finding that line end still there.
TEST(LevelFile, GridStopsRightAfterTheHundredthCode) {
    textmode::CInputBytes in(LevelText(kLevel, "\r\n", "7\r\n"));
    int kind[BOARD_SIZE][BOARD_SIZE];
    levelfile::ReadGrid(in, kind);
    EXPECT_EQ(in.get(), '\n');
}

struct ParCase {
    const char* name;
    std::string afterGrid; // the text after the hundredth code
    int par;
};

void PrintTo(const ParCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelPar : public ::testing::TestWithParam<ParCase> {};

TEST_P(LevelPar, ComesFromTwoShortLineReads) {
    // LevelText gives 110 characters here, ten rows of ten codes and ten line feeds. Keeping 109
    // drops only the last line feed, so afterGrid starts directly behind the hundredth code.
    EXPECT_EQ(ReadText(LevelText(kLevel, "\n", "").substr(0, 109) + GetParam().afterGrid).par,
              GetParam().par);
}

// Each short read takes at most two characters and uses up a line end only if it meets one before
// that limit. In OnlyTwoCharactersRead the first read meets the line end at once and the second
// takes 12 from 123. In LongLineTenThenMore the first read takes 12 and the second the 3. Text
// without a number gives 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, LevelPar,
    ::testing::Values(
        ParCase{"TwoDigits", "\n12\n", 12}, ParCase{"OneDigit", "\n7\n", 7},
        ParCase{"OnlyTwoCharactersRead", "\n123\n", 12}, ParCase{"Negative", "\n-3\n", -3},
        ParCase{"EmptyLine", "\n\n", 0}, ParCase{"NoLineEleven", "\n", 0},
        ParCase{"EndsAfterTheGrid", "", 0}, ParCase{"LaterLinesIgnored", "\n5\n99\n", 5},
        ParCase{"CrLfLines", "\r\n-3\r\n", -3}, ParCase{"NoLineEndAfterPar", "\n42", 42},
        // The first read stops after two extra characters of line 10 and
        // leaves its line end, which the second read then meets at once.
        ParCase{"LongLineTen", "12\n34\n", 0}, ParCase{"OneExtraCharacter", "1\n34\n", 34},
        ParCase{"LongLineTenThenMore", "123\n4\n", 3}),
    CaseName());

struct MalformedCase {
    const char* name;
    std::string bytes;
    Rows rows;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(LevelMalformed, FillsTheBoardByTheDocumentedRule) {
    EXPECT_EQ(ReadText(GetParam().bytes).rows, GetParam().rows);
}

const Rows kEmpty = testing_rows::EmptyRows();

// Takes the rows by value, so kEmpty stays unchanged and calls can be nested to set several lines.
Rows With(Rows rows, int row, const std::string& text) {
    rows[row] = text;
    return rows;
}

// Cells the input never reaches must come out empty. Line ends are not codes, so after 100000 of
// them abc belongs to a row far below the board and is dropped. The literal with \x1a is split
// because the letters bb are hex digits and would otherwise extend the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelMalformed,
    ::testing::Values(
        MalformedCase{"EmptyFile", "", kEmpty},
        MalformedCase{"ShortFile", "9a\nb", With(With(kEmpty, 0, "9a00000000"), 1, "b000000000")},
        MalformedCase{"CtrlZEndsTheGrid",
                      "aa\x1a"
                      "bb",
                      With(kEmpty, 0, "aa00000000")},
        // A long line spills past column 9 and still counts its codes.
        MalformedCase{"LongLine", "abcabcabcabcx\nb",
                      With(With(kEmpty, 0, "abcabcabca"), 1, "b000000000")},
        // Unknown characters take a cell and leave it empty.
        MalformedCase{"UnknownCharacters",
                      "a?b c\xff"
                      "x\rc\n",
                      With(kEmpty, 0, "a0b0c0x0c0")},
        MalformedCase{"UpperCaseIsNoCode", "AXa\n", With(kEmpty, 0, "00a0000000")},
        // Lines past the tenth are read (counted) and stored nowhere.
        MalformedCase{"ElevenShortLines", "a\na\na\na\na\na\na\na\na\na\na\n",
                      Rows{"a000000000", "a000000000", "a000000000", "a000000000", "a000000000",
                           "a000000000", "a000000000", "a000000000", "a000000000", "a000000000"}},
        MalformedCase{"ManyLineEnds", std::string(100000, '\n') + "abc", kEmpty},
        // Only a whole byte order mark at the start is skipped; its bytes
        // anywhere else, or a part of it, take cells like any other byte.
        MalformedCase{"ByteOrderMarkAtTheStart",
                      "\xEF\xBB\xBF"
                      "a0b\nc",
                      With(With(kEmpty, 0, "a0b0000000"), 1, "c000000000")},
        MalformedCase{"PartOfAMark",
                      "\xEF\xBB"
                      "a\n",
                      With(kEmpty, 0, "00a0000000")},
        MalformedCase{"MarkAfterTheStart",
                      "a\xEF\xBB\xBF"
                      "b\n",
                      With(kEmpty, 0, "a000b00000")},
        MalformedCase{"TwoMarks",
                      "\xEF\xBB\xBF\xEF\xBB\xBF"
                      "a\n",
                      With(kEmpty, 0, "000a000000")}),
    CaseName());

TEST(LevelFile, LoadReadsGridAndParFromAFile) {
    testsupport::CTempFolder folder;
    testsupport::WriteBytes(folder / "level3.lvl", LevelText(kLevel, "\r\n", "-3\r\n"));

    levelfile::Level level;
    ASSERT_TRUE(levelfile::Load(folder / "level3.lvl", level));
    EXPECT_EQ(testing_rows::RowsOf(level.kind), kLevel);
    EXPECT_EQ(level.par, -3);
}

// The values set beforehand show that a failed Load leaves the caller's level alone, whether the
// file or its whole folder is absent.
TEST(LevelFile, LoadOfAMissingFileChangesNothingAndCreatesNothing) {
    testsupport::CTempFolder folder;
    levelfile::Level level;
    level.kind[2][3] = TILE_STONE;
    level.par = 17;

    EXPECT_FALSE(levelfile::Load(folder / "level4.lvl", level));
    EXPECT_FALSE(levelfile::Load(folder / "missing/level4.lvl", level));
    EXPECT_EQ(level.kind[2][3], TILE_STONE);
    EXPECT_EQ(level.par, 17);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
