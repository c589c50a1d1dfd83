// The options of the program: what each command line asks for.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The cases list only what follows the program's name, so the name goes in front as argv[0]. The
// vector is a copy, which leaves the table unchanged.
CCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zunt");
    return ParseCommandLine(int(args.size()), args.data());
}

struct Case {
    std::vector<const char*> args;
    CCommandLine::Action action;
    const char* folder; // for PLAY
    const char* error;  // for USAGE_ERROR
};

// Options are read left to right and the first deciding one wins: "--help --bogus" asks for help,
// while "-x --help" is an error about "-x". A repeated "--folder" takes the last value, here "b".
const Case kCases[] = {
    {{}, CCommandLine::PLAY, "", ""},
    {{"--folder", "my games"}, CCommandLine::PLAY, "my games", ""},
    {{"--folder=/tmp/z"}, CCommandLine::PLAY, "/tmp/z", ""},
    {{"--folder", "a", "--folder", "b"}, CCommandLine::PLAY, "b", ""},
    {{"--help"}, CCommandLine::HELP, "", ""},
    {{"-h"}, CCommandLine::HELP, "", ""},
    {{"--version"}, CCommandLine::VERSION, "", ""},
    {{"--help", "--bogus"}, CCommandLine::HELP, "", ""},
    {{"--folder"}, CCommandLine::USAGE_ERROR, "", "option '--folder' needs a folder"},
    {{"--folder="}, CCommandLine::USAGE_ERROR, "", "option '--folder' needs a folder"},
    {{"--bogus"}, CCommandLine::USAGE_ERROR, "", "unknown option '--bogus'"},
    {{"-x", "--help"}, CCommandLine::USAGE_ERROR, "", "unknown option '-x'"},
    {{"level1.lvl"}, CCommandLine::USAGE_ERROR, "", "unexpected argument 'level1.lvl'"},
};

TEST(CommandLineTest, EachCommandLineAsksForOneAction) {
    for (const Case& c : kCases) {
        std::string line;
        for (const char* arg : c.args)
            line += std::string(" ") + arg;
        SCOPED_TRACE("zunt" + line);
        const CCommandLine cmd = Parse(c.args);
        // All three fields are compared in each case, so a usage error must leave the folder empty
        // and a good command line must leave the error empty.
        EXPECT_EQ(cmd.m_nAction, c.action);
        EXPECT_EQ(cmd.m_strFolder, c.folder);
        EXPECT_EQ(cmd.m_strError, c.error);
    }
}

} // namespace
