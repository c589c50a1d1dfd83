// zunt-levels from the command line: outputs, errors and exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

#include "pair_level.h"
#include "support/temp_folder.h"

namespace {

using testsupport::CTempFolder;

// nExit stays -1 when popen fails or the process does not exit normally, which sets it apart from
// the codes 0 to 3 that the tests expect.
struct ToolRun {
    int nExit = -1;
    std::string output; // stdout and stderr together
};

// The shell splits args, so paths in it must come quoted from Q(). Both streams go into one pipe,
// so a test finds a message whichever stream it went to.
ToolRun Levels(const std::string& args) {
    const std::string command = std::string(ZUNT_LEVELS_EXE) + " " + args + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    // Reads to the end of the stream before pclose, so that the tool does not lose its reader
    // while still printing.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    // pclose gives a wait status, from which the macros take the exit code.
    const int status = pclose(pipe);
    run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("level1.lvl", PairLevel());
        // Byte 47 is row 4, column 3 (4 * 11 + 3, a row being ten codes and a line feed). Changing
        // that green block's colour leaves no pair to match.
        m_folder.Write("stuck.lvl", PairLevel().replace(47, 1, "b"));
        // Three loose colours: many positions, no quick solution.
        m_folder.Write("big.lvl",
                       "9999999999\n9a0b0c0x09\n9000000009\n90c0a0b009\n9000000009\n"
                       "9x0b0c0a09\n9000000009\n90a0x0b009\n9000000009\n9999999999\n9\n");
    }
    // Single quotes keep the shell from splitting or expanding the path, which must itself hold no
    // single quote.
    std::string Q(const std::string& name) const { return "'" + m_folder.Path(name) + "'"; }

    CTempFolder m_folder;
};

// The table is built inside the test because its arguments need the fixture's folder. Code 2
// stands for a bad command line or an unusable file or folder. Move positions count from 1, so the
// X of LXR is at 2.
TEST_F(CliTest, ErrorsAndHelp) {
    const struct {
        std::string args;
        int nExit;
        const char* outputPart;
    } cases[] = {
        {"", 2, "no command"},
        {"--help", 0, "usage: zunt-levels COMMAND"},
        {"frobnicate", 2, "unknown command 'frobnicate'"},
        {"play --help", 0, "usage: zunt-levels play"},
        {"solve --help", 0, "usage: zunt-levels solve"},
        {"check --help", 0, "usage: zunt-levels check"},
        {"generate --help", 0, "usage: zunt-levels generate"},
        {"play " + Q("none.lvl") + " L", 2, "cannot open level file"},
        {"play " + Q("") + " L", 2, "cannot open level file"},
        {"play " + Q("level1.lvl") + " LXR", 2, "unknown move letter 'X' at position 2"},
        {"play " + Q("level1.lvl"), 2, "play needs FILE and MOVES"},
        {"solve " + Q("none.lvl"), 2, "cannot open level file"},
        {"solve --budget ten " + Q("level1.lvl"), 2, "--budget needs a whole number"},
        {"check " + Q("none"), 2, "no such folder"},
        {"check " + Q("level1.lvl"), 2, "is not a folder"},
        {"generate --count 2", 2, "generate needs --seed"},
        {"generate --seed 1 --colours 4", 2, "--colours is at most 3"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Levels(c.args);
        EXPECT_EQ(run.nExit, c.nExit) << c.args << '\n' << run.output;
        EXPECT_NE(run.output.find(c.outputPart), std::string::npos) << c.args << '\n' << run.output;
    }
}

// R already brings the pair together, so L and U are not played and the count is 1. In the second
// run U takes both blocks from row 4 to row 1, still three columns apart, so nothing clears.
TEST_F(CliTest, PlayPrintsTheBoardAndStopsAtTheClear) {
    const ToolRun run = Levels("play " + Q("level1.lvl") + " RLU");
    EXPECT_EQ(run.nExit, 0);
    EXPECT_EQ(run.output, "9999999999\n9000000009\n9000000009\n9000000009\n9000000009\n"
                          "9000000009\n9000000009\n9000000009\n9000000009\n9999999999\n"
                          "moves: 1\ncleared: yes\n");
    const ToolRun trace = Levels("play --trace " + Q("level1.lvl") + " UD");
    EXPECT_EQ(trace.nExit, 0);
    EXPECT_NE(trace.output.find("after move 1 (U):\n9999999999\n900a00a009\n"), std::string::npos)
        << trace.output;
    EXPECT_NE(trace.output.find("after move 2 (D):\n"), std::string::npos) << trace.output;
    EXPECT_NE(trace.output.find("moves: 2\ncleared: no\n"), std::string::npos) << trace.output;
}

// R would also clear this level, but the expected text fixes L as the answer. Exit codes tell the
// results apart: 0 solved, 1 no solution, 3 budget exceeded. The figures after explored and time
// are left open.
TEST_F(CliTest, SolveReportsSolutionNoSolutionAndBudget) {
    const ToolRun solved = Levels("solve " + Q("level1.lvl"));
    EXPECT_EQ(solved.nExit, 0);
    EXPECT_NE(solved.output.find("solution: L\nmoves: 1\nexplored: "), std::string::npos)
        << solved.output;
    EXPECT_NE(solved.output.find("time: "), std::string::npos) << solved.output;

    const ToolRun stuck = Levels("solve " + Q("stuck.lvl"));
    EXPECT_EQ(stuck.nExit, 1);
    EXPECT_NE(stuck.output.find("no solution"), std::string::npos) << stuck.output;

    const ToolRun big = Levels("solve --budget 20 " + Q("big.lvl"));
    EXPECT_EQ(big.nExit, 3);
    EXPECT_NE(big.output.find("budget exceeded"), std::string::npos) << big.output;
}

// stuck.lvl and big.lvl lie in the same folder, yet the count is 1, so those names must be neither
// counted nor reported. Adding level 3 without level 2 then makes the gap.
TEST_F(CliTest, CheckExitsWithOneOnProblems) {
    const ToolRun ok = Levels("check " + Q(""));
    EXPECT_EQ(ok.nExit, 0) << ok.output;
    EXPECT_NE(ok.output.find("checked 1 levels: all good"), std::string::npos) << ok.output;
    m_folder.Write("level3.lvl", PairLevel());
    const ToolRun gap = Levels("check " + Q(""));
    EXPECT_EQ(gap.nExit, 1) << gap.output;
    EXPECT_NE(gap.output.find("level2.lvl: missing"), std::string::npos) << gap.output;
}

// The whole output is compared, so nothing in it may depend on the time or the run.
TEST_F(CliTest, GenerateIsReproducible) {
    const std::string args =
        "generate --seed 21 --min-moves 3 --max-moves 6 --count 2 --budget 20000";
    const ToolRun first = Levels(args);
    const ToolRun again = Levels(args);
    EXPECT_EQ(first.nExit, 0) << first.output;
    EXPECT_EQ(first.output, again.output);
    EXPECT_NE(first.output.find("candidate 2"), std::string::npos) << first.output;
}

} // namespace
