/*
 * Checks a folder of levels in two stages, the file names and then the contents. CheckLevelFolder
 * collects the numbered files, finds the first missing number and passes the levels before it to
 * CheckLevel, which tests the format, searches the level and compares its par, stopping at the
 * first of these that fails. Problems are written to the given stream, and the result is true only
 * when neither stage found one.
 */
#include "tools/levels/folder_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "game/level_file.h"
#include "tools/levels/level_format.h"
#include "tools/levels/level_source.h"
#include "tools/levels/search.h"

namespace levelkit {
namespace fs = std::filesystem;
namespace {

struct LevelName {
    long nNumber = 0;
    bool bCanonical = false; // spelled as the game spells it: no leading zeros
};

// Recognises "level<digits>.lvl".
bool ParseLevelName(const std::string& name, LevelName& parsed) {
    const std::string prefix = "level", suffix = ".lvl";
    // The length test asks for at least one digit: "level.lvl" has nine characters, exactly prefix
    // plus suffix, and is refused. It also keeps the subtraction below from wrapping around.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most means 999999999, which fits a 32-bit long, so stol cannot throw.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    parsed.nNumber = std::stol(digits);
    // Writing the number back exposes leading zeros: "007" becomes 7, then "7", which differs. "0"
    // passes, so the caller tests for numbers below 1 itself.
    parsed.bCanonical = std::to_string(parsed.nNumber) == digits;
    return true;
}

// The whole file; false when it cannot be opened.
bool ReadBytes(const fs::path& path, std::string& bytes) {
    // Binary mode hands the line endings to the format check unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Checks one level; returns true when it has no problem.
bool CheckLevel(const fs::path& path, std::size_t budget, std::ostream& out) {
    const std::string shown = path.generic_string();
    std::string bytes;
    if (!ReadBytes(path, bytes)) {
        out << shown << ": cannot be opened\n";
        return false;
    }
    bool bWellFormed = true;
    for (const FormatDiagnostic& d : CheckLevelFormat(bytes)) {
        out << shown << ':' << d.nLine << ':' << d.nColumn << ": "
            << (d.bWarning ? "warning: " : "") << d.reason << '\n';
        // A warning leaves the flag as it was and an error clears it for good. The loop still runs
        // to the end, so one run lists all the format problems.
        bWellFormed &= d.bWarning;
    }
    if (!bWellFormed)
        return false;

    CPosition start;
    int par = 0;
    // Parses the bytes just checked, so the file is read only once.
    ReadLevelPosition(bytes, start, par);
    const LevelAnalysis analysis = Analyse(start, budget);
    if (analysis.outcome == SearchOutcome::BudgetExceeded) {
        out << shown << ": more than " << budget << " reachable positions; not checked\n";
        return false;
    }
    if (analysis.outcome == SearchOutcome::NoSolution) {
        out << shown << ": no solution (" << analysis.nReachable << " positions)\n";
        return false;
    }
    const int optimal = static_cast<int>(analysis.moves.size());
    out << shown << ": optimal " << optimal << ", positions " << analysis.nReachable
        << ", dead ends " << analysis.nDeadEnds << ", solution " << analysis.moves << '\n';
    if (par != optimal) {
        out << shown << ':' << BOARD_SIZE + 1 << ":1: par is " << par
            << " but the shortest solution takes " << optimal << " moves\n";
        return false;
    }
    return true;
}

} // namespace

// The folder must exist and be readable, since the directory iterator used here throws otherwise.
bool CheckLevelFolder(const std::string& folder, std::size_t budget, std::ostream& out) {
    // Keyed by number because a directory is listed in no particular order.
    std::map<long, fs::path> levels;
    bool ok = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        LevelName name;
        if (!ParseLevelName(entry.path().filename().string(), name))
            continue;
        // Such files are reported but kept out of the map, so "level01.lvl" cannot stand in for a
        // missing "level1.lvl".
        if (!name.bCanonical || name.nNumber < 1) {
            out << entry.path().generic_string() << ": the game never opens this name\n";
            ok = false;
            continue;
        }
        levels[name.nNumber] = entry.path();
    }

    // Ends as the first number without a file: levels 1, 2 and 4 give 3, and an empty map gives 1.
    long gap = 1;
    while (levels.count(gap) != 0)
        ++gap;
    // Levels 1 to gap - 1 are all present, so a map of any other size holds files past the gap.
    // With 1, 2 and 4 it has three entries where gap - 1 is 2.
    if (gap == 1) {
        out << (fs::path(folder) / "level1.lvl").generic_string()
            << ": missing; the game has no level to play\n";
        ok = false;
    } else if (levels.size() != std::size_t(gap - 1)) {
        out << (fs::path(folder) / levelfile::FileName(gap)).generic_string()
            << ": missing; the game ends after level " << gap - 1 << '\n';
        ok = false;
    }
    for (const auto& [number, path] : levels)
        if (number > gap)
            out << path.generic_string() << ": beyond the gap at level " << gap
                << "; the game never reaches it\n";

    long problems = 0;
    // Each n below gap is in the map, so the lookup adds no entry. A failed level does not stop
    // the loop, and the later ones are still checked.
    for (long n = 1; n < gap; ++n)
        if (!CheckLevel(levels[n], budget, out))
            ++problems;
    out << "checked " << gap - 1 << " levels: "
        << (problems == 0 ? std::string("all good") : std::to_string(problems) + " with problems")
        << '\n';
    // The summary above counts only the levels before the gap, so naming problems reach the caller
    // through ok.
    return ok && problems == 0;
}

} // namespace levelkit
