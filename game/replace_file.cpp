#include "game/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace replacefile {

namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 8;

// Paths are UTF-8; on Windows the file system takes them in their wide form,
// so that names outside the ANSI code page work.
fs::path FsPath(const std::string& path) {
    return fs::u8path(path);
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(FsPath(path).c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

void RemoveFile(const std::string& path) {
    std::error_code ec;
    fs::remove(FsPath(path), ec);
}

// Random per thread and per process, so that writers running at once pick
// different names; the exclusive open below settles any clash anyway.
std::string TempNameFor(const std::string& path) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
    return path + suffix + ".tmp";
}

// The reason the last C run-time call failed.
std::error_code LastError() {
    return std::error_code(errno ? errno : EIO, std::generic_category());
}

// Opens a file that did not exist before ("x": fails when the name is
// taken), so no two writers ever share one.
std::FILE* CreateTemp(const std::string& path, std::string& tempPath, std::error_code& error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        tempPath = TempNameFor(path);
        errno = 0;
        if (std::FILE* pFile = OpenFile(tempPath, "wbx"))
            return pFile;
        error = LastError();
        // Only a name already taken is worth another try.
        if (errno != EEXIST)
            break;
    }
    return nullptr;
}

bool FlushToDisk(std::FILE* pFile) {
    if (std::fflush(pFile) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(pFile)) == 0;
#else
    return fsync(fileno(pFile)) == 0;
#endif
}

bool WriteAll(std::FILE* pFile, const std::string& bytes, std::error_code& error) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    const bool flushed = written && FlushToDisk(pFile);
    if (!flushed)
        error = LastError();
    errno = 0;
    const bool closed = std::fclose(pFile) == 0;
    if (flushed && !closed)
        error = LastError();
    return flushed && closed;
}

// The file that a write through path would change: the end of any chain of
// links, so that a link stays a link and its target gets the new bytes.
std::string ResolveLinks(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(FsPath(path), ec))
        return path;
    const fs::path target = fs::canonical(FsPath(path), ec);
    return ec ? path : target.u8string();
}

bool MayWrite(const std::string& path) {
#ifdef _WIN32
    return _waccess(FsPath(path).c_str(), 2) == 0;
#else
    return access(path.c_str(), W_OK) == 0;
#endif
}

// Writing straight into the file, as opening it for writing would: the way
// left when no new file can be made beside it.
bool WriteInPlace(const std::string& path, const std::string& bytes, std::error_code& error) {
    errno = 0;
    std::FILE* pFile = OpenFile(path, "wb");
    if (pFile == nullptr) {
        error = LastError();
        return false;
    }
    return WriteAll(pFile, bytes, error);
}

// The new file takes the old one's permissions along with its name. When
// that fails the new file keeps the default ones; its content is still right.
void KeepPermissions(const std::string& from, const std::string& to) {
    std::error_code ec;
    const fs::file_status old = fs::status(FsPath(from), ec);
    if (!ec)
        fs::permissions(FsPath(to), old.permissions(), ec);
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::error_code& error) {
    const std::string target = ResolveLinks(path);
    std::error_code ec;
    const bool exists = fs::exists(FsPath(target), ec);
    // A file this process may not write keeps what it holds, as it would
    // when opened for writing.
    errno = 0;
    if (exists && !MayWrite(target)) {
        error = LastError();
        return false;
    }
    std::string tempPath;
    std::FILE* pFile = CreateTemp(target, tempPath, error);
    if (pFile == nullptr)
        return exists && WriteInPlace(target, bytes, error);
    if (!WriteAll(pFile, bytes, error)) {
        RemoveFile(tempPath);
        return false;
    }
    if (exists)
        KeepPermissions(target, tempPath);
    fs::rename(FsPath(tempPath), FsPath(target), error);
    if (error) {
        RemoveFile(tempPath);
        return false;
    }
    return true;
}

} // namespace

bool Replace(const std::string& path, const std::string& bytes, std::error_code* pError) {
    std::error_code error;
    const bool bReplaced = ReplaceFile(path, bytes, error);
    if (pError)
        *pError = bReplaced ? std::error_code() : error;
    return bReplaced;
}

} // namespace replacefile
