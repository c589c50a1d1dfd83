/*
 * Tests text-mode translation in both directions: reading turns CR LF into LF and may stop at
 * Ctrl-Z, writing turns each LF into CR LF. A table of byte strings goes through the in-memory
 * reader, and one test feeds the writer's output back into it. The last test reads real files from
 * a temporary folder.
 */
#include "game/text_mode.h"

#include "support/case_name.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using textmode::CtrlZ;

std::string ReadAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ReadCase {
    const char* name;
    std::string bytes;
    CtrlZ ctrlZ;
    std::string text;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class TextModeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextModeRead, YieldsTheTranslatedText) {
    textmode::CInputBytes in(GetParam().bytes, GetParam().ctrlZ);
    EXPECT_EQ(ReadAll(in), GetParam().text);
}

// A CR as the last byte of the reader's first chunk of 256 must still pair
// with the LF that follows it.
const std::string kLongLine(255, 'x');

INSTANTIATE_TEST_SUITE_P(
    Bytes, TextModeRead,
    ::testing::Values(
        ReadCase{"CrLfIsOneLineEnd", "ab\r\ncd\r\n", CtrlZ::EndsText, "ab\ncd\n"},
        ReadCase{"LoneLfIsALineEnd", "ab\ncd", CtrlZ::EndsText, "ab\ncd"},
        ReadCase{"LoneCrStays", "a\rb\r", CtrlZ::EndsText, "a\rb\r"},
        ReadCase{"CrBeforeCrLf", "\r\r\n", CtrlZ::EndsText, "\r\n"},
        ReadCase{"LfCrIsNotAPair", "\n\r", CtrlZ::EndsText, "\n\r"},
        ReadCase{"CtrlZEndsTheText", std::string("ab\x1a\r\ncd", 7), CtrlZ::EndsText, "ab"},
        ReadCase{"CtrlZOrdinary", std::string("ab\x1a\r\ncd", 7), CtrlZ::Ordinary,
                 std::string("ab\x1a\ncd", 6)},
        ReadCase{"NulAndHighBytesStay", std::string("\0\xff\x80", 3), CtrlZ::EndsText,
                 std::string("\0\xff\x80", 3)},
        ReadCase{"CrLfAcrossChunks", kLongLine + "\r\ny", CtrlZ::EndsText, kLongLine + "\ny"},
        ReadCase{"Empty", "", CtrlZ::EndsText, ""}),
    CaseName());

TEST(TextModeRead, GetReportsTheEndAtCtrlZ) {
    // The literal is split because "\x1ab" would be read as a single hex escape. No mode is
    // passed, so this also tests that Ctrl-Z ends the text by default.
    textmode::CInputBytes in(std::string("a\x1a"
                                         "b",
                                         3));
    EXPECT_EQ(in.get(), 'a');
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(in.fail());
}

TEST(TextModeWrite, EveryLfBecomesCrLf) {
    EXPECT_EQ(textmode::ToBytes("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(textmode::ToBytes("\r\n"), "\r\r\n");
    EXPECT_EQ(textmode::ToBytes(std::string("\x1a\0", 2)), std::string("\x1a\0", 2));
}

TEST(TextModeWrite, ReadingBackGivesTheTextForEveryByte) {
    std::string text;
    for (int b = 0; b < 256; ++b)
        text += static_cast<char>(b);
    // Adds CR and LF next to each other in both orders. CR CR LF LF CR is written as CR CR CR LF
    // CR LF CR, and only the CR right before each LF may go on reading.
    text += "\r\r\n\n\r";
    // The text holds byte 0x1A, so reading must treat Ctrl-Z as ordinary or it would stop there.
    textmode::CInputBytes in(textmode::ToBytes(text), CtrlZ::Ordinary);
    EXPECT_EQ(ReadAll(in), text);
}

TEST(TextModeFile, OpensExistingFilesOnly) {
    testsupport::CTempFolder folder;
    testsupport::WriteBytes(folder / "a.txt", "1\r\n2");

    textmode::CInputFile present(folder / "a.txt");
    ASSERT_FALSE(present.fail());
    EXPECT_EQ(ReadAll(present), "1\n2");

    textmode::CInputFile missing(folder / "b.txt");
    EXPECT_TRUE(missing.fail());
    // A failed open must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "b.txt"));

    // On Linux a plain read-only open of a folder succeeds, so this case has to be refused on its
    // own.
    textmode::CInputFile aFolder(folder.Path().string());
    EXPECT_TRUE(aFolder.fail());
}

} // namespace
