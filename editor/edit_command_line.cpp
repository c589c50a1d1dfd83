/*
 * Reads the editor's arguments into a CEditCommandLine and answers those that need no window.
 * Parsing prints nothing; it records an action, and AnswerEditCommandLine then writes to the
 * streams it is given and returns the exit code, or -1 to go on.
 */
#include "editor/edit_command_line.h"

#include <ostream>
#include <string_view>

namespace {
constexpr int EXIT_USAGE = 2;

const char USAGE_TEXT[] =
    "Usage: zunt-edit [--] [FILE]\n"
    "       zunt-edit --help | --version\n"
    "\n"
    "Opens the level editor on FILE, a Zunt level file; a name that does not\n"
    "exist yet starts a new level that Save writes there.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "  --         end of the options: FILE may start with '-'\n";

CEditCommandLine Answer(CEditCommandLine::Action nAction) {
    CEditCommandLine cmd;
    cmd.m_nAction = nAction;
    return cmd;
}

CEditCommandLine UsageError(std::string strError) {
    CEditCommandLine cmd = Answer(CEditCommandLine::USAGE_ERROR);
    cmd.m_strError = std::move(strError);
    return cmd;
}
} // namespace

CEditCommandLine ParseEditCommandLine(int argc, const char* const argv[]) {
    CEditCommandLine cmd;
    // Cleared by the first "--"; from then on "--help", or a second "--", is taken as the file
    // name.
    bool bOptions = true;
    bool bHaveFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (bOptions && (arg == "--help" || arg == "-h"))
            return Answer(CEditCommandLine::HELP);
        if (bOptions && arg == "--version")
            return Answer(CEditCommandLine::VERSION);
        if (bOptions && arg == "--") {
            bOptions = false;
            continue;
        }
        // A lone "-" is too short to be an option and counts as a file name.
        if (bOptions && arg.size() > 1 && arg[0] == '-')
            return UsageError("unknown option '" + std::string(arg) + "'");
        // An empty argument is refused because an empty m_strFile already stands for a new level.
        if (bHaveFile || arg.empty())
            return UsageError("unexpected argument '" + std::string(arg) + "'");
        cmd.m_strFile = arg;
        bHaveFile = true;
    }
    return cmd;
}

int AnswerEditCommandLine(const CEditCommandLine& cmd, std::ostream& out, std::ostream& err) {
    switch (cmd.m_nAction) {
    case CEditCommandLine::HELP:
        out << USAGE_TEXT;
        return 0;
    case CEditCommandLine::VERSION:
        out << "zunt-edit " ZUNT_VERSION "\n";
        return 0;
    // The usage follows the error on the error stream, leaving the normal output empty.
    case CEditCommandLine::USAGE_ERROR:
        err << "zunt-edit: " << cmd.m_strError << "\n" << USAGE_TEXT;
        return EXIT_USAGE;
    case CEditCommandLine::EDIT:
        break;
    }
    // Negative, so it cannot be confused with the exit codes 0 and EXIT_USAGE.
    return -1;
}
