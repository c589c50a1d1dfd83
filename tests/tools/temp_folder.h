// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Ties a scratch folder to the object's lifetime, at a path built from the running test's suite
// and name. It must be created inside a running test, since gtest has no current test info
// elsewhere. PairLevel builds level text that Write can store there.
class CTempFolder {
public:
    CTempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::temp_directory_path() /
                 ("zunt-levels-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what an earlier run may have left; a second object in the same test would empty
        // the first one's folder.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~CTempFolder() {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps line ends exactly as given, "\r\n" included.
        std::ofstream out(m_path / name, std::ios::binary);
        out << bytes;
    }

    std::string Path() const { return m_path.generic_string(); }
    std::string Path(const std::string& name) const { return (m_path / name).generic_string(); }

private:
    std::filesystem::path m_path;
};

// A level with one green pair in row 4 of an open room: solved in one move.
inline std::string PairLevel(const std::string& par = "1", const std::string& end = "\n") {
    const char* rows[] = {"9999999999", "9000000009", "9000000009", "9000000009", "900a00a009",
                          "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"};
    std::string text;
    for (const char* row : rows)
        text += std::string(row) + end;
    return text + par + end;
}
