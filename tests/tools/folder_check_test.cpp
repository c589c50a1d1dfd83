// Checking a level folder: numbering, format, solvability and par.
#include <gtest/gtest.h>

#include <sstream>

#include "pair_level.h"
#include "support/temp_folder.h"
#include "tools/levels/folder_check.h"
#include "tools/levels/level_source.h"
#include "tools/levels/search.h"

namespace {

using testsupport::CTempFolder;

// Runs the check with the default budget and replaces report with everything it printed, so that a
// failed expectation can show the whole text.
bool Check(const CTempFolder& folder, std::string& report) {
    std::ostringstream out;
    const bool ok = levelkit::CheckLevelFolder(folder.Path(), levelkit::DEFAULT_BUDGET, out);
    report = out.str();
    return ok;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The second level has CR LF ends and must pass like the first, while settings.dat beside them
// must not count as a level or a problem. The expected text stops at the word positions, which
// leaves the number after it open.
TEST(FolderCheck, GoodLevelsPassWithOneLinePerLevel) {
    CTempFolder folder;
    folder.Write("level1.lvl", PairLevel());
    folder.Write("level2.lvl", PairLevel("1", "\r\n"));
    folder.Write("settings.dat", "\x01\x01\n0");
    std::string report;
    EXPECT_TRUE(Check(folder, report)) << report;
    EXPECT_TRUE(Contains(report, folder.Path("level1.lvl") + ": optimal 1, positions ")) << report;
    EXPECT_TRUE(Contains(report, folder.Path("level2.lvl") + ": optimal 1, positions ")) << report;
    EXPECT_TRUE(Contains(report, "checked 2 levels: all good")) << report;
}

TEST(FolderCheck, ReportsEachKindOfProblem) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> expected;
    } cases[] = {
        {"Gap",
         {{"level1.lvl", PairLevel()}, {"level3.lvl", PairLevel()}, {"level4.lvl", PairLevel()}},
         {"level2.lvl: missing; the game ends after level 1",
          "level3.lvl: beyond the gap at level 2", "level4.lvl: beyond the gap at level 2"}},
        {"NoFirstLevel", {{"level2.lvl", PairLevel()}}, {"level1.lvl: missing"}},
        {"EmptyFolder", {}, {"level1.lvl: missing"}},
        {"NameTheGameNeverOpens",
         {{"level1.lvl", PairLevel()}, {"level02.lvl", PairLevel()}},
         {"level02.lvl: the game never opens this name"}},
        {"WrongPar",
         {{"level1.lvl", PairLevel("4")}},
         {"level1.lvl:11:1: par is 4 but the shortest solution takes 1 moves"}},
        {"Malformed",
         {{"level1.lvl", PairLevel().replace(47, 1, "z")}},
         {"level1.lvl:5:4: 'z' is not a tile code"}},
        {"Unsolvable",
         {{"level1.lvl", PairLevel().replace(47, 1, "b")}},
         {"level1.lvl: no solution"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder, so that no level from an earlier case fills a gap.
        CTempFolder folder;
        for (const auto& [name, bytes] : c.files)
            folder.Write(name, bytes);
        std::string report;
        EXPECT_FALSE(Check(folder, report)) << c.name << '\n' << report;
        for (const std::string& line : c.expected)
            EXPECT_TRUE(Contains(report, line)) << c.name << ": wanted '" << line << "' in\n"
                                                << report;
    }
}

// A level saved with a byte order mark is still solved and passes, with a
// warning that names the file.
TEST(FolderCheck, ByteOrderMarkIsAWarningNotAProblem) {
    CTempFolder folder;
    folder.Write("level1.lvl", "\xEF\xBB\xBF" + PairLevel("1", "\r\n"));
    std::string report;
    EXPECT_TRUE(Check(folder, report)) << report;
    EXPECT_TRUE(
        Contains(report, folder.Path("level1.lvl") + ":1:1: warning: UTF-8 byte order mark"))
        << report;
    EXPECT_TRUE(Contains(report, folder.Path("level1.lvl") + ": optimal 1, positions ")) << report;
}

// Calls CheckLevelFolder directly because Check passes the default budget. With a budget of 1 even
// this one-move level has too many positions, and giving up makes the folder fail.
TEST(FolderCheck, GivesUpOnALevelPastTheBudget) {
    CTempFolder folder;
    folder.Write("level1.lvl", PairLevel());
    std::ostringstream out;
    EXPECT_FALSE(levelkit::CheckLevelFolder(folder.Path(), 1, out));
    EXPECT_TRUE(Contains(out.str(), "more than 1 reachable positions")) << out.str();
}

// The tools read levels through the game's reader: both line ends give the
// same board and par.
TEST(LevelSource, BothLineEndsGiveTheSameBoardAndPar) {
    // A par of 12 is not the shortest solution, which loading does not mind; its two digits also
    // show that the whole number is read.
    CTempFolder folder;
    folder.Write("lf.lvl", PairLevel("12"));
    folder.Write("crlf.lvl", PairLevel("12", "\r\n"));
    levelkit::CPosition lf, crlf;
    int lfPar = 0, crlfPar = 0;
    ASSERT_TRUE(levelkit::LoadLevelPosition(folder.Path("lf.lvl"), lf, lfPar));
    ASSERT_TRUE(levelkit::LoadLevelPosition(folder.Path("crlf.lvl"), crlf, crlfPar));
    EXPECT_EQ(lf.Rows(), crlf.Rows());
    // Two equal boards could both be wrong, so one row is checked against the text that was
    // written.
    EXPECT_EQ(lf.Rows()[4], "900a00a009");
    EXPECT_EQ(lfPar, 12);
    EXPECT_EQ(crlfPar, 12);
    // LevelText must give back the very bytes of lf.lvl, with LF ends and the par line.
    EXPECT_EQ(levelkit::LevelText(lf, 12), PairLevel("12"));
    levelkit::CPosition missing;
    EXPECT_FALSE(levelkit::LoadLevelPosition(folder.Path("none.lvl"), missing, lfPar));
}

} // namespace
