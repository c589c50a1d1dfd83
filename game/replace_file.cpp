#include "game/replace_file.h"

#include <cstdio>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace replacefile {

namespace {

constexpr int kNameAttempts = 8;

// Random per thread and per process, so that writers running at once pick
// different names; the exclusive open below settles any clash anyway.
std::string TempNameFor(const std::string& path) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
    return path + suffix + ".tmp";
}

// Opens a file that did not exist before ("x": fails when the name is
// taken), so no two writers ever share one.
std::FILE* CreateTemp(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        tempPath = TempNameFor(path);
        if (std::FILE* pFile = std::fopen(tempPath.c_str(), "wbx"))
            return pFile;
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

bool WriteAll(std::FILE* pFile, const std::string& bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    const bool flushed = written && FlushToDisk(pFile);
    const bool closed = std::fclose(pFile) == 0;
    return flushed && closed;
}

} // namespace

bool Replace(const std::string& path, const std::string& bytes) {
    std::string tempPath;
    std::FILE* pFile = CreateTemp(path, tempPath);
    if (pFile == nullptr)
        return false;
    if (!WriteAll(pFile, bytes)) {
        std::remove(tempPath.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tempPath, path, ec);
    if (ec) {
        std::remove(tempPath.c_str());
        return false;
    }
    return true;
}

} // namespace replacefile
