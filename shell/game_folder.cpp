#include "shell/game_folder.h"

#include <cstdlib>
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
        if (it->is_regular_file(ecType) && IsLevelFileName(it->path().filename().string()))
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

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

CFolderEnvironment CurrentFolderEnvironment() {
    CFolderEnvironment env;
    env.m_strHome = Variable("HOME");
    env.m_strDataHome = Variable("XDG_DATA_HOME");
    const fs::path exeFolder = ExecutableFolder();
    if (!exeFolder.empty())
        env.m_installedLevels = (exeFolder / ZUNT_INSTALLED_LEVELS).lexically_normal();
    return env;
}

fs::path PerUserFolder(const CFolderEnvironment& env) {
    const fs::path dataHome = env.m_strDataHome;
    if (dataHome.is_absolute())
        return dataHome / "zunt";
    if (!env.m_strHome.empty())
        return fs::path(env.m_strHome) / ".local" / "share" / "zunt";
    return fs::path();
}

bool FillLevels(const fs::path& installed, const fs::path& levels, std::ostream& err) {
    const std::vector<fs::path> files =
        installed.empty() ? std::vector<fs::path>() : LevelFilesIn(installed);
    if (files.empty()) {
        err << "zunt: no installed levels found in " << Quoted(installed) << '\n';
        return false;
    }
    // A failed copy does not stop the others; the first failure is told.
    std::string strFailure;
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
    if (!strFailure.empty())
        err << "zunt: " << strFailure << '\n';
    return strFailure.empty();
}

bool EnterGameFolder(const std::string& strFolder, const CFolderEnvironment& env,
                     std::ostream& err) {
    std::error_code ec;
    if (!strFolder.empty()) {
        fs::current_path(strFolder, ec);
        if (ec)
            err << "zunt: cannot play in folder " << Quoted(strFolder) << ": " << ec.message()
                << '\n';
        return !ec;
    }
    if (IsDirectory(LEVELS))
        return true;

    const fs::path folder = PerUserFolder(env);
    if (folder.empty()) {
        err << "zunt: no game folder: neither HOME nor XDG_DATA_HOME is set\n";
        return true;
    }
    fs::create_directories(folder / LEVELS, ec);
    if (ec || !IsDirectory(folder / LEVELS)) {
        err << "zunt: cannot make the game folder " << Quoted(folder / LEVELS) << ": "
            << (ec ? ec.message() : "not a folder") << '\n';
        return true;
    }
    FillLevels(env.m_installedLevels, folder / LEVELS, err);
    fs::current_path(folder, ec);
    if (ec)
        err << "zunt: cannot enter the game folder " << Quoted(folder) << ": " << ec.message()
            << '\n';
    return true;
}
