/*
 * Makes a uniquely named folder and removes it with the object, and moves whole files in and out
 * as raw bytes. Binary mode keeps CR and LF as they are, which tests on line ends rely on.
 */
#include "temp_folder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

// A random name that nobody holds yet: create_directory fails on a name that
// exists, so two folders are never shared.
CTempFolder::CTempFolder(std::string_view prefix) {
    static std::mt19937_64 random{std::random_device{}()};
    const fs::path base = fs::temp_directory_path() / prefix;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        // The mask keeps 48 bits, so a dash, twelve hex digits and the final null take 14 of the
        // 24 characters.
        std::snprintf(suffix, sizeof suffix, "-%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        const fs::path candidate = base.string() + suffix;
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder from " + base.string());
}

CTempFolder::~CTempFolder() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

void CTempFolder::Write(const std::string& name, const std::string& bytes) const {
    WriteBytes(m_path / name, bytes);
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Closing first flushes the buffer, so a late write failure is seen by the check below.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace testsupport
