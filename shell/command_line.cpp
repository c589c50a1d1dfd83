/*
 * Turns the arguments into one CCommandLine in a single pass from left to right, touching neither
 * the console nor the file system. The pass stops at the first help, version or faulty word;
 * folder options are gathered until the words run out.
 */
#include "shell/command_line.h"

#include <string_view>

const char* const USAGE_TEXT =
    "Usage: zunt [--folder DIR]\n"
    "       zunt --help | --version\n"
    "\n"
    "Plays Zunt in the current folder when it holds levels/level1.lvl, else in the\n"
    "program's own folder when it has a levels/ folder that can be written, else\n"
    "in the per-user game folder, which is made and filled with the installed\n"
#ifdef _WIN32
    "levels on the first start: %LOCALAPPDATA%\\Zunt.\n"
#else
    "levels on the first start: $XDG_DATA_HOME/zunt, by default ~/.local/share/zunt.\n"
#endif

    "\n"
    "  --folder DIR  play in DIR: its levels/ folder holds the levels and the\n"
    "                progress file settings.dat\n"
    "  --help        print this text and exit\n"
    "  --version     print the version and exit\n";

namespace {
// Starts from a fresh record, so a folder read before the error is not carried along.
CCommandLine UsageError(std::string strError) {
    CCommandLine cmd;
    cmd.m_nAction = CCommandLine::USAGE_ERROR;
    cmd.m_strError = std::move(strError);
    return cmd;
}
} // namespace

CCommandLine ParseCommandLine(int argc, const char* const argv[]) {
    static constexpr std::string_view FOLDER_EQUALS = "--folder=";
    CCommandLine cmd;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            cmd.m_nAction = CCommandLine::HELP;
            return cmd;
        }
        if (arg == "--version") {
            cmd.m_nAction = CCommandLine::VERSION;
            return cmd;
        }
        std::string_view folder;
        if (arg == "--folder") {
            if (i + 1 >= argc)
                return UsageError("option '--folder' needs a folder");
            // The next word is taken as it stands, even with a leading dash: "--folder --help"
            // names a folder called "--help".
            folder = argv[++i];
        } else if (arg.substr(0, FOLDER_EQUALS.size()) == FOLDER_EQUALS) {
            folder = arg.substr(FOLDER_EQUALS.size());
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("unknown option '" + std::string(arg) + "'");
        } else {
            return UsageError("unexpected argument '" + std::string(arg) + "'");
        }
        // Catches "--folder=" and an empty next word. An empty m_strFolder means that no folder
        // was given, so letting it through would hide the mistake.
        if (folder.empty())
            return UsageError("option '--folder' needs a folder");
        // A repeated option replaces the earlier folder: "--folder a --folder=b" plays in b.
        cmd.m_strFolder = folder;
    }
    return cmd;
}
