// The program's command line: play (in a folder of the player's choice), or
// print the usage or the version and end.
#pragma once

#include <string>

struct CCommandLine {
    enum Action { PLAY, HELP, VERSION, USAGE_ERROR };

    Action m_nAction = PLAY;
    std::string m_strFolder; // --folder DIR; empty when not given
    std::string m_strError;  // what was wrong, for USAGE_ERROR
};

// Reads argv[1] to argv[argc - 1]. --help and --version win over anything
// after them; the first word that is not understood is the error.
CCommandLine ParseCommandLine(int argc, const char* const argv[]);

// The usage text printed by --help and after a usage error.
extern const char* const USAGE_TEXT;
