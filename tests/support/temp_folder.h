// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes, and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class CTempFolder {
public:
    // Named after prefix and made unique; throws std::runtime_error when it
    // cannot be made.
    explicit CTempFolder(std::string_view prefix = "zunt-test");
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The path of name inside the folder.
    std::string Path(const std::string& name) const { return (m_path / name).generic_string(); }
    std::string operator/(const std::string& name) const { return Path(name); }
    void Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

// Throws std::runtime_error when the file cannot be written.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

} // namespace testsupport
