/*
 * Checks how the current level, the highest level and the score are stored in a small file and
 * read back. The stored form is one byte for each level, a line end and the score in decimal, with
 * text mode turning each line feed byte into CR LF. Reading starts from marker values, which shows
 * which fields a damaged or absent file left alone. The Unix tests then make saving fail, run it
 * from several processes and vary permissions and links. In each of them the file must end up
 * whole, old or new, with no temporary file beside it.
 */
#include "game/progress_file.h"

#include "support/case_name.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#ifdef __unix__
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// A WebAssembly program (the browser build, run under Node) has no process
// of its own to fork, limit or hand to another user.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_PROCESSES() GTEST_SKIP() << "no processes in WebAssembly"
#else
// Expands to a harmless expression, so the call with its semicolon is valid on both sides. The
// other form returns from the test, which is why the tests use it before anything else.
#define SKIP_WITHOUT_PROCESSES() (void)0
#endif

namespace {

using testsupport::CTempFolder;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Takes the bytes as numbers, so line ends and values above 127 can be written plainly. The cast
// keeps the low eight bits, so 255 is the byte that a level of -1 produces.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

struct Progress {
    int level;
    int maxLevel;
    int score;
    bool operator==(const Progress& o) const {
        return level == o.level && maxLevel == o.maxLevel && score == o.score;
    }
};

void PrintTo(const Progress& p, std::ostream* os) {
    *os << "{" << p.level << ", " << p.maxLevel << ", " << p.score << "}";
}

// Values no file gives by accident, to see which ones a read left alone.
constexpr Progress kUntouched = {77, 88, 99};

// Passes fields already holding 77, 88 and 99, because Read reports through its reference
// arguments and leaves those it cannot fill.
Progress ReadFile(const std::string& path) {
    Progress p = kUntouched;
    progressfile::Read(path, p.level, p.maxLevel, p.score);
    return p;
}

TEST(ProgressFile, StoresTheBytesInTextMode) {
    EXPECT_EQ(progressfile::Format(3, 5, 7), Bytes({3, 5, 13, 10, 55}));
    EXPECT_EQ(progressfile::Format(10, 12, -25), Bytes({13, 10, 12, 13, 10, 45, 50, 53}));
    EXPECT_EQ(progressfile::Format(1, 1, 0), Bytes({1, 1, 13, 10, 48}));
    EXPECT_EQ(progressfile::Format(13, 10, 0), Bytes({13, 13, 10, 13, 10, 48}));
    EXPECT_EQ(progressfile::Format(-1, 130, 0), Bytes({255, 130, 13, 10, 48}));

    CTempFolder folder;
    progressfile::Write(folder / "settings.dat", 10, 12, -25);
    EXPECT_EQ(ReadBytes(folder / "settings.dat"), Bytes({13, 10, 12, 13, 10, 45, 50, 53}));
}

TEST(ProgressFile, EveryLevelByteReadsBack) {
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    for (int level = -128; level <= 127; ++level) {
        // Runs downwards from 127 to -128 while level runs upwards, so one loop covers all 256
        // values in both places.
        const int maxLevel = 127 - (level + 128); // every byte in the second place too
        progressfile::Write(path, level, maxLevel, 5);
        EXPECT_EQ(ReadFile(path), (Progress{level, maxLevel, 5})) << "level " << level;
    }
}

// Only eight bits are stored and they read back as signed: 130 becomes 130 - 256 = -126, and 266
// becomes 266 - 256 = 10.
TEST(ProgressFile, LevelsBeyondAByteKeepTheirLowBits) {
    CTempFolder folder;
    progressfile::Write(folder / "settings.dat", 130, 266, 0);
    EXPECT_EQ(ReadFile(folder / "settings.dat"), (Progress{-126, 10, 0}));
}

TEST(ProgressFile, ScoresReadBackWhole) {
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    for (int score : {-999, -25, 0, 7, 9999, 10000, 123456, -1000, INT_MAX, INT_MIN}) {
        progressfile::Write(path, 2, 3, score);
        EXPECT_EQ(ReadFile(path), (Progress{2, 3, score})) << "score " << score;
    }
}

// The first save is 11 bytes long and the second 5. Writing over the start without cutting the
// file would leave digits of the old score behind the 8.
TEST(ProgressFile, SavingOverALongerScoreLeavesNoOldCharacters) {
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    progressfile::Write(path, 4, 4, -123456);
    progressfile::Write(path, 4, 4, 8);
    EXPECT_EQ(ReadBytes(path), Bytes({4, 4, 13, 10, 56}));
}

struct DamagedCase {
    const char* name;
    std::string bytes;
    Progress read;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ProgressDamaged, SetsOnlyTheValuesTheFileHolds) {
    CTempFolder folder;
    WriteBytes(folder / "settings.dat", GetParam().bytes);
    EXPECT_EQ(ReadFile(folder / "settings.dat"), GetParam().read);
}

// Fields fill from the front, and the first absent one keeps its marker, as do those after it. The
// character after the two levels is skipped whatever it is, so x42 gives 42. The score is then
// read as a number with leading spaces and a sign allowed, stops at the first other character and
// is clamped to the range of int. Without any digits it stays 99.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressDamaged,
    ::testing::Values(
        DamagedCase{"Empty", "", kUntouched}, DamagedCase{"LevelOnly", "\x05", {5, 88, 99}},
        DamagedCase{"BothLevels", "\x05\x06", {5, 6, 99}},
        DamagedCase{"NoScore", "\x05\x06\r\n", {5, 6, 99}},
        DamagedCase{"SignWithoutDigits", "\x05\x06\r\n-", {5, 6, 99}},
        DamagedCase{"NotANumber", "\x05\x06\r\nabc", {5, 6, 99}},
        DamagedCase{"SeparatorNotExamined", "\x05\x06x42", {5, 6, 42}},
        DamagedCase{"AtoiStyleScore", "\x05\x06\n  +42abc", {5, 6, 42}},
        DamagedCase{"CtrlZIsOrdinary", "\x1a\x1a\r\n-7", {26, 26, -7}},
        DamagedCase{"LoneCrIsALevel", "\r\x06\r\n1", {13, 6, 1}},
        DamagedCase{"HugeScoreClamped", "\x01\x01\n99999999999999999999", {1, 1, INT_MAX}},
        DamagedCase{"HugeNegativeClamped", "\x01\x01\n-99999999999999999999", {1, 1, INT_MIN}},
        DamagedCase{"TrailingBytesIgnored", "\x01\x02\r\n12\r\n34", {1, 2, 12}}),
    CaseName());

TEST(ProgressFile, MissingFileChangesNothing) {
    CTempFolder folder;
    EXPECT_EQ(ReadFile(folder / "settings.dat"), kUntouched);
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.dat"));
}

// Saving neither creates the absent folder nor throws; the attempt simply leaves nothing behind.
TEST(ProgressFile, WithoutItsFolderNothingIsWritten) {
    CTempFolder folder;
    progressfile::Write(folder / "levels/settings.dat", 1, 1, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ProgressFile, RemoveDeletesTheFileAndIgnoresAMissingOne) {
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    progressfile::Write(path, 1, 1, 0);
    progressfile::Remove(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    progressfile::Remove(path);
    EXPECT_EQ(ReadFile(path), kUntouched);
}

// Lists the whole folder, so a temporary file left by a save shows up whatever its name. The order
// of a directory listing is unspecified, but the callers expect exactly one entry.
std::vector<std::string> FileNames(const CTempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

#ifdef __unix__

// A file size limit makes every write past it fail, as a full disk would,
// whoever runs the test.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignoring it,
        // before the limit is set, lets the write return an error instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse order, so the signal is ignored for as long as the small limit
    // applies.
    ~CFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

TEST(ProgressFile, AFailingWriteKeepsTheLastGoodFile) {
    SKIP_WITHOUT_PROCESSES();
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    progressfile::Write(path, 3, 5, 7);
    {
        // The new contents need 11 bytes, two levels, CR LF and seven characters of score, so a
        // limit of 4 must stop the save. The inner block lifts the limit before the checks, whose
        // own output could otherwise fail too.
        CFileSizeLimit limit(4);
        progressfile::Write(path, 9, 9, -123456);
    }
    EXPECT_EQ(ReadBytes(path), Bytes({3, 5, 13, 10, 55}));
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"settings.dat"});
}

// The two writers use different levels and scores of different lengths, so a mixture of two saves
// would match neither accepted result. Which writer finishes last is left open.
TEST(ProgressFile, WritersAtOnceLeaveOneWholeFile) {
    SKIP_WITHOUT_PROCESSES();
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    constexpr int kWrites = 200;
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < kWrites; ++i)
                progressfile::Write(path, writer + 1, writer + 1, writer == 0 ? 1234567 : -8);
            // Ends the child here. Otherwise it would carry on with the parent's loop and checks,
            // and a normal exit would flush output buffers copied from the parent.
            _exit(0);
        }
        children.push_back(pid);
    }
    // Both children must have finished before the file is read or the folder listed, or a save
    // still under way could be seen.
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const Progress read = ReadFile(path);
    EXPECT_TRUE(read == (Progress{1, 1, 1234567}) || read == (Progress{2, 2, -8}));
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"settings.dat"});
}

// A save that puts a new file in place of the old one has to carry the mode over; 0640 is set by
// hand so that it differs from what a new file would normally get.
TEST(ProgressFile, SavingKeepsTheFilesPermissions) {
    namespace fs = std::filesystem;
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    progressfile::Write(path, 1, 1, 0);
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    progressfile::Write(path, 3, 5, 7);
    EXPECT_EQ(ReadBytes(path), Bytes({3, 5, 13, 10, 55}));
    EXPECT_EQ(fs::status(path).permissions(), mode);
}

TEST(ProgressFile, SavingThroughALinkWritesTheFileItNames) {
    namespace fs = std::filesystem;
    CTempFolder folder;
    WriteBytes(folder / "kept.dat", "old");
    // The link's target is relative and is resolved from the folder holding the link, not from the
    // working directory. Replacing the link with a plain file would leave kept.dat with its old
    // bytes.
    fs::create_symlink("kept.dat", folder / "settings.dat");
    progressfile::Write(folder / "settings.dat", 3, 5, 7);
    EXPECT_TRUE(fs::is_symlink(folder / "settings.dat"));
    EXPECT_EQ(ReadBytes(folder / "kept.dat"), Bytes({3, 5, 13, 10, 55}));
}

// Runs one save in a child process that holds no superuser rights, so that
// file and folder permissions apply to it whoever runs the test.
void WriteAsAnOrdinaryUser(const std::string& path, int level, int maxLevel, int score) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        // The group is changed first, because a process that has given up the superuser's identity
        // may no longer change it. A failure exits with 2, which the parent reports as a failed
        // assertion.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        progressfile::Write(path, level, maxLevel, score);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not drop rights";
}

struct AccessCase {
    const char* name;
    std::filesystem::perms fileMode, folderMode;
    bool wantWritten;
};

void PrintTo(const AccessCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressAccess : public ::testing::TestWithParam<AccessCase> {};

// As when the file is opened for writing: a file that may not be written
// keeps its bytes, and one that may is written even in a folder that may not
// be, where no new file can be made beside it.
TEST_P(ProgressAccess, TheFilesOwnPermissionDecides) {
    SKIP_WITHOUT_PROCESSES();
    namespace fs = std::filesystem;
    const AccessCase& c = GetParam();
    CTempFolder folder;
    const std::string path = folder / "settings.dat";
    // The first version is written with the test's own rights, before either mode is changed, so
    // that the child meets an existing file.
    progressfile::Write(path, 1, 1, 0);
    fs::permissions(path, c.fileMode);
    fs::permissions(folder.Path(), c.folderMode);

    WriteAsAnOrdinaryUser(path, 3, 5, 7);

    // The folder becomes writable again before the checks, since entries cannot be removed from a
    // read-only folder by an ordinary user.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(path),
              c.wantWritten ? Bytes({3, 5, 13, 10, 55}) : Bytes({1, 1, 13, 10, 48}));
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"settings.dat"});
}

constexpr std::filesystem::perms kAll = std::filesystem::perms::all;
// All permissions without the three write bits, 0777 to 0555. Read and search rights remain, so
// the child can still reach the file inside such a folder.
constexpr std::filesystem::perms kNoWrite =
    kAll & ~(std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
             std::filesystem::perms::others_write);

INSTANTIATE_TEST_SUITE_P(ProgressFile, ProgressAccess,
                         ::testing::Values(AccessCase{"ReadOnlyFile", kNoWrite, kAll, false},
                                           AccessCase{"ReadOnlyFolder", kAll, kNoWrite, true}),
                         CaseName());

#endif

// A file cannot take the place of a folder, so the save fails at its target and must also remove
// whatever it had prepared beside it.
TEST(ProgressFile, AFolderInTheFilesPlaceStaysAndNoTempIsLeft) {
    CTempFolder folder;
    std::filesystem::create_directory(folder / "settings.dat");
    progressfile::Write(folder / "settings.dat", 1, 1, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "settings.dat"));
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"settings.dat"});
}

} // namespace
