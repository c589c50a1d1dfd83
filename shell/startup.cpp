/*
 * Answers help, version and usage errors before the working directory can change; only PLAY goes
 * on to EnterGameFolder.
 */
#include "shell/startup.h"

#include "shell/command_line.h"

#include <ostream>

int StartFromCommandLine(int argc, const char* const argv[], const CFolderEnvironment& env,
                         std::ostream& out, std::ostream& err, CFolderFailure& failure) {
    // Cleared first, so the NONE test at the end cannot see an earlier call's failure.
    failure = CFolderFailure();
    const CCommandLine cmd = ParseCommandLine(argc, argv);
    switch (cmd.m_nAction) {
    case CCommandLine::HELP:
        out << USAGE_TEXT;
        return 0;
    case CCommandLine::VERSION:
        out << "zunt " ZUNT_VERSION "\n";
        return 0;
    case CCommandLine::USAGE_ERROR:
        err << "zunt: " << cmd.m_strError << "\n" << USAGE_TEXT;
        return EXIT_USAGE;
    case CCommandLine::PLAY:
        break;
    }
    if (EnterGameFolder(cmd.m_strFolder, env, err, failure))
        return -1;
    // NONE here means the folder given on the command line could not be entered, which err already
    // tells; other kinds are left to the caller.
    return failure.m_nKind == CFolderFailure::NONE ? EXIT_NO_FOLDER : -1;
}
