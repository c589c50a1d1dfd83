// The strict format pass: where a level file departs from ten lines of ten
// codes and a par line, as LINE:COLUMN and a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "tools/levels/level_format.h"

namespace {

// Ten rows without a par line: walls first and last, a green pair in each of the others. With LF
// ends this is 110 bytes, 11 to a row.
std::string Grid(const std::string& end = "\n") {
    std::string text;
    for (int r = 0; r < 10; ++r)
        text += (r == 0 || r == 9 ? "9999999999" : "900a00a009") + end;
    return text;
}

// Replaces grid line `line` (from 1) of an LF grid.
std::string WithLine(int line, const std::string& replacement) {
    std::string text = Grid();
    const std::size_t at = (line - 1) * 11;
    return text.replace(at, 10, replacement);
}

// Lines and columns count from 1, and reasonPart need only occur somewhere in the reported reason.
struct Malformed {
    const char* name;
    std::string bytes;
    int nLine;
    int nColumn;
    const char* reasonPart;
};

void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

const Malformed MALFORMED_FILES[] = {
    {"BadCode", WithLine(3, "900aq0a009") + "1\n", 3, 5, "'q' is not a tile code"},
    {"UpperCaseCode", WithLine(2, "900A00a009") + "1\n", 2, 4, "'A' is not a tile code"},
    {"ShortLine", WithLine(4, "9000000") + "1\n", 4, 8, "line has 7 codes, needs 10"},
    {"LongLine", WithLine(5, "90000000009") + "1\n", 5, 11, "line has 11 codes"},
    {"TooFewLines", Grid().substr(0, 9 * 11), 10, 1, "grid has 9 lines, needs 10"},
    {"MissingPar", Grid(), 11, 1, "missing par line"},
    {"EmptyPar", Grid() + "\n", 11, 1, "par line is empty"},
    {"ParNotANumber", Grid() + "1a\n", 11, 2, "'a' in the par"},
    {"NegativePar", Grid() + "-3\n", 11, 1, "'-' in the par"},
    {"ParTooLong", Grid() + "123\n", 11, 3, "par has 3 digits"},
    {"LoneCarriageReturn", WithLine(6, "9000\r00009") + "1\n", 6, 5, "carriage return"},
    {"TextAfterPar", Grid() + "1\nmore\n", 12, 1, "after the par line"},
    {"CtrlZInGrid",
     WithLine(7, "9000\x1a"
                 "00009") +
         "1\n",
     7, 5, "Ctrl-Z"},
    {"LastGridLineUnended", Grid().substr(0, 10 * 11 - 1), 10, 11, "no line end"},
    // Columns of the first line count the bytes of a byte order mark.
    {"BadCodeAfterAMark", "\xEF\xBB\xBF" + WithLine(1, "99q9999999") + "1\n", 1, 6,
     "'q' is not a tile code"},
};

class MalformedTest : public ::testing::TestWithParam<Malformed> {};

// Other diagnostics may stand beside the expected one, but line, column and reason must all match
// within a single entry.
TEST_P(MalformedTest, ReportsLineColumnAndReason) {
    const Malformed& c = GetParam();
    const std::vector<levelkit::FormatDiagnostic> found = levelkit::CheckLevelFormat(c.bytes);
    ASSERT_FALSE(found.empty());
    bool matched = false;
    for (const auto& d : found)
        matched |= d.nLine == c.nLine && d.nColumn == c.nColumn &&
                   d.reason.find(c.reasonPart) != std::string::npos;
    EXPECT_TRUE(matched) << "first: " << found[0].nLine << ':' << found[0].nColumn << ": "
                         << found[0].reason;
}

// Each case name becomes part of a test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, MalformedTest, ::testing::ValuesIn(MALFORMED_FILES), CaseName());

TEST(LevelFormat, AcceptsBothLineEndsAndAnUnendedParLine) {
    const std::string good[] = {Grid() + "12\n", Grid("\r\n") + "12\r\n", Grid() + "7",
                                Grid("\r\n") + "7"};
    for (const std::string& text : good)
        EXPECT_TRUE(levelkit::CheckLevelFormat(text).empty()) << text;
}

TEST(LevelFormat, ByteOrderMarkIsOnlyAWarning) {
    const auto found = levelkit::CheckLevelFormat("\xEF\xBB\xBF" + Grid("\r\n") + "12\r\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].bWarning);
    EXPECT_EQ(found[0].nLine, 1);
    EXPECT_NE(found[0].reason.find("byte order mark"), std::string::npos);
}

TEST(LevelFormat, ReportsEveryBadLineInFileOrder) {
    std::string text = WithLine(2, "9q00000009");
    text.replace(7 * 11, 10, "900000000");
    const auto found = levelkit::CheckLevelFormat(text);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].nLine, 2);
    EXPECT_EQ(found[1].nLine, 8);
    EXPECT_EQ(found[2].nLine, 11);
}

} // namespace
