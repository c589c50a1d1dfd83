// The editor's command line: a level file to open, or the usage or the
// version printed before any window exists.
#pragma once

#include <iosfwd>
#include <string>

struct CEditCommandLine {
    enum Action { EDIT, HELP, VERSION, USAGE_ERROR };

    Action m_nAction = EDIT;
    std::string m_strFile;  // the level file to open; empty for a new level
    std::string m_strError; // what was wrong, for USAGE_ERROR
};

// Reads argv[1] to argv[argc - 1]: at most one file name, options before it.
// --help and --version win over anything after them; "--" ends the options,
// so a file whose name starts with '-' can follow it.
CEditCommandLine ParseEditCommandLine(int argc, const char* const argv[]);

// Prints the usage, the version or the error; -1 when the editor is to open,
// otherwise the code the program exits with at once.
int AnswerEditCommandLine(const CEditCommandLine& cmd, std::ostream& out, std::ostream& err);
