// The folder the game plays in. The game reads and writes its files relative
// to the working directory, so the choice is made once, at start, by making
// the chosen folder the working directory.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

// What the choice depends on besides the command line.
struct CFolderEnvironment {
    std::string m_strHome;                   // $HOME
    std::string m_strDataHome;               // $XDG_DATA_HOME
    std::filesystem::path m_installedLevels; // the levels installed with the program
};

// The environment of this process: its variables, and the installed levels
// found relative to the running executable.
CFolderEnvironment CurrentFolderEnvironment();

// $XDG_DATA_HOME/zunt, or $HOME/.local/share/zunt when XDG_DATA_HOME is unset
// or not an absolute path; empty when neither gives a folder.
std::filesystem::path PerUserFolder(const CFolderEnvironment& env);

// Copies every level file (level*.lvl) of installed that levels lacks, each
// through a temporary file renamed into place, so that a file of that name is
// always a whole copy. Existing files are never replaced. False, after one
// line on err, when installed has no level or a copy fails; the other files
// are copied all the same.
bool FillLevels(const std::filesystem::path& installed, const std::filesystem::path& levels,
                std::ostream& err);

// Makes the game folder the working directory: strFolder when given (false,
// after one line on err, when it cannot be entered); else the current folder
// when it has levels/; else the per-user folder, made and filled on the way.
// A per-user folder that cannot be made leaves the working directory as it
// is, after one line on err, and is no failure: the game then plays without
// levels.
bool EnterGameFolder(const std::string& strFolder, const CFolderEnvironment& env,
                     std::ostream& err);
