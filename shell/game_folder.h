// The folder the game plays in. The game reads and writes its files relative
// to the working directory, so the choice is made once, at start, by making
// the chosen folder the working directory. Paths given and told are UTF-8.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

// What the choice depends on besides the command line.
struct CFolderEnvironment {
    std::string m_strHome;                   // $HOME
    std::string m_strDataHome;               // $XDG_DATA_HOME
    std::string m_strLocalAppData;           // %LOCALAPPDATA%, on Windows
    std::filesystem::path m_programFolder;   // the running executable's folder
    std::filesystem::path m_installedLevels; // the levels installed with the program
};

// The environment of this process: its variables, the executable's folder
// (strProgram, the program's path as the entry point gives it, where the
// system tells no better) and the installed levels found relative to it:
// its levels folder, else the data folder of an installation beside it.
CFolderEnvironment CurrentFolderEnvironment(const std::string& strProgram);

// The per-user game folder. On Windows %LOCALAPPDATA%\Zunt. Elsewhere
// $XDG_DATA_HOME/zunt, or $HOME/.local/share/zunt when XDG_DATA_HOME is unset
// or not an absolute path. Empty when the variables give no folder.
std::filesystem::path PerUserFolder(const CFolderEnvironment& env);

// Copies every level file (level*.lvl) of installed that levels lacks, each
// through a temporary file renamed into place, so that a file of that name is
// always a whole copy. Existing files are never replaced. False, with one
// line in strFailure, when installed has no level or a copy fails; the other
// files are copied all the same.
bool FillLevels(const std::filesystem::path& installed, const std::filesystem::path& levels,
                std::string& strFailure);

// Why a game folder the program chose itself cannot be played in.
struct CFolderFailure {
    enum Kind { NONE, NOT_MADE, NO_LEVELS, NOT_WRITABLE };
    Kind m_nKind = NONE;
    std::string m_strFolder; // the folder concerned
    std::string m_strReason; // the system's reason
};

// Makes the game folder the working directory, the first of:
// - strFolder when given: false, after one line on err, when it cannot be
//   entered; it needs no levels;
// - the current folder when it holds levels/level1.lvl;
// - the program's own folder when it has levels/ in which a file can be made
//   (an unpacked release, started from anywhere);
// - the per-user folder, made and filled from the installed levels on the
//   way. When it cannot be made, gets no first level or cannot be written,
//   failure tells why and the result is false; the working directory is then
//   as it was.
bool EnterGameFolder(const std::string& strFolder, const CFolderEnvironment& env, std::ostream& err,
                     CFolderFailure& failure);
