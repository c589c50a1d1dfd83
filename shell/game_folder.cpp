#include "shell/game_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* LEVELS = "levels";

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsLevelFileName(const std::string& name) {
    static const std::string PREFIX = "level", SUFFIX = ".lvl";
    return name.size() > PREFIX.size() + SUFFIX.size() &&
           name.compare(0, PREFIX.size(), PREFIX) == 0 &&
           name.compare(name.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0;
}

std::vector<fs::path> LevelFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ecType;
        if (it->is_regular_file(ecType) && IsLevelFileName(it->path().filename().u8string()))
            files.push_back(it->path());
    }
    return files;
}

// A whole copy of from at to, or nothing at to.
bool CopyWhole(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::path partial = to;
    partial += ".partial";
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::rename(partial, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return false;
    }
    return true;
}

std::string Utf8(const fs::path& path) {
    return path.u8string();
}

std::string Quoted(const fs::path& path) {
    return "'" + Utf8(path) + "'";
}

// The reason the last C run-time call failed.
std::string LastErrorText() {
    return std::error_code(errno ? errno : EIO, std::generic_category()).message();
}

// Whether a new file can be made in folder; the reason in strReason if not.
bool CanMakeFileIn(const fs::path& folder, std::string& strReason) {
    const fs::path probe = folder / ".zunt-write-check";
    errno = 0;
    std::ofstream file(probe, std::ios::binary);
    if (!file) {
        strReason = LastErrorText();
        return false;
    }
    file.close();
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

bool HoldsFirstLevel(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / LEVELS / "level1.lvl", ec);
}

bool HasLevelFiles(const fs::path& folder) {
    return !folder.empty() && !LevelFilesIn(folder).empty();
}

fs::path ExecutableFolder(const std::string& strProgram) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = fs::u8path(strProgram);
        if (!exe.is_absolute())
            return fs::path();
    }
    return exe.parent_path();
}

std::string Variable(const char* name) {
#ifdef _WIN32
    // The wide form, so that a name outside the ANSI code page survives.
    const std::wstring wideName(name, name + std::strlen(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    return value ? fs::path(value).u8string() : "";
#else
    const char* value = std::getenv(name);
    return value ? value : "";
#endif
}

CFolderFailure Failure(CFolderFailure::Kind nKind, const fs::path& folder, std::string strReason) {
    CFolderFailure failure;
    failure.m_nKind = nKind;
    failure.m_strFolder = Utf8(fs::path(folder).make_preferred());
    failure.m_strReason = std::move(strReason);
    return failure;
}

// Makes, fills and enters the per-user folder; false with failure set when it
// cannot be played in.
bool EnterPerUserFolder(const CFolderEnvironment& env, std::ostream& err, CFolderFailure& failure) {
    const fs::path folder = PerUserFolder(env);
    if (folder.empty()) {
        failure = Failure(CFolderFailure::NOT_MADE, folder,
#ifdef _WIN32
                          "LOCALAPPDATA is not set");
#else
                          "neither HOME nor XDG_DATA_HOME is set");
#endif
        return false;
    }
    const fs::path levels = folder / LEVELS;
    std::error_code ec;
    fs::create_directories(levels, ec);
    if (ec || !IsDirectory(levels)) {
        failure = Failure(CFolderFailure::NOT_MADE, levels, ec ? ec.message() : "not a folder");
        return false;
    }
    std::string strFillFailure;
    FillLevels(env.m_installedLevels, levels, strFillFailure);
    if (!HoldsFirstLevel(folder)) {
        failure = Failure(CFolderFailure::NO_LEVELS, levels,
                          strFillFailure.empty() ? "level1.lvl is missing" : strFillFailure);
        return false;
    }
    // Some other level could not be copied: the game still plays up to it.
    if (!strFillFailure.empty())
        err << "zunt: " << strFillFailure << '\n';
    std::string strReason;
    if (!CanMakeFileIn(levels, strReason)) {
        failure = Failure(CFolderFailure::NOT_WRITABLE, levels, strReason);
        return false;
    }
    fs::current_path(folder, ec);
    if (ec) {
        failure = Failure(CFolderFailure::NOT_MADE, folder, ec.message());
        return false;
    }
    return true;
}
} // namespace

CFolderEnvironment CurrentFolderEnvironment(const std::string& strProgram) {
    CFolderEnvironment env;
    env.m_strHome = Variable("HOME");
    env.m_strDataHome = Variable("XDG_DATA_HOME");
    env.m_strLocalAppData = Variable("LOCALAPPDATA");
    env.m_programFolder = ExecutableFolder(strProgram);
    if (env.m_programFolder.empty())
        return env;
    // The unpacked release keeps its levels beside the program; an
    // installation keeps them in its data folder.
    const fs::path beside = env.m_programFolder / LEVELS;
    env.m_installedLevels = HasLevelFiles(beside)
                                ? beside
                                : (env.m_programFolder / ZUNT_INSTALLED_LEVELS).lexically_normal();
    return env;
}

fs::path PerUserFolder(const CFolderEnvironment& env) {
#ifdef _WIN32
    const fs::path localAppData = fs::u8path(env.m_strLocalAppData);
    return localAppData.is_absolute() ? localAppData / "Zunt" : fs::path();
#else
    const fs::path dataHome = fs::u8path(env.m_strDataHome);
    if (dataHome.is_absolute())
        return dataHome / "zunt";
    if (!env.m_strHome.empty())
        return fs::u8path(env.m_strHome) / ".local" / "share" / "zunt";
    return fs::path();
#endif
}

bool FillLevels(const fs::path& installed, const fs::path& levels, std::string& strFailure) {
    const std::vector<fs::path> files =
        installed.empty() ? std::vector<fs::path>() : LevelFilesIn(installed);
    if (files.empty()) {
        strFailure = "no installed levels found in " + Quoted(installed);
        return false;
    }
    // A failed copy does not stop the others; the first failure is told.
    strFailure.clear();
    for (const fs::path& from : files) {
        const fs::path to = levels / from.filename();
        // Whatever is there already, or cannot be looked at, stays untouched.
        std::error_code ec;
        if (fs::symlink_status(to, ec).type() != fs::file_type::not_found)
            continue;
        if (!CopyWhole(from, to, ec) && strFailure.empty())
            strFailure =
                "cannot copy " + Quoted(from) + " to " + Quoted(levels) + ": " + ec.message();
    }
    return strFailure.empty();
}

bool EnterGameFolder(const std::string& strFolder, const CFolderEnvironment& env, std::ostream& err,
                     CFolderFailure& failure) {
    failure = CFolderFailure();
    std::error_code ec;
    if (!strFolder.empty()) {
        fs::current_path(fs::u8path(strFolder), ec);
        if (ec)
            err << "zunt: cannot play in folder '" << strFolder << "': " << ec.message() << '\n';
        return !ec;
    }
    if (HoldsFirstLevel("."))
        return true;
    std::string strUnused;
    if (!env.m_programFolder.empty() && IsDirectory(env.m_programFolder / LEVELS) &&
        CanMakeFileIn(env.m_programFolder / LEVELS, strUnused)) {
        fs::current_path(env.m_programFolder, ec);
        if (!ec)
            return true;
    }
    return EnterPerUserFolder(env, err, failure);
}
