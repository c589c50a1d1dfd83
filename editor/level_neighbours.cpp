/*
 * Finds the level file before or after a given one by reading its folder. LevelNumberOf turns file
 * names into numbers and rejects the rest; NeighbourLevel collects the numbers in a sorted set,
 * looks up the nearest one on the wanted side and builds the path back from it.
 */
#include "editor/level_neighbours.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// The n of a name "level<n>.lvl", or -1.
long LevelNumberOf(const std::string& name) {
    const std::string prefix = "level";
    const std::string suffix = ".lvl";
    // The <= demands at least one character between prefix and suffix, so digits[0] below exists;
    // "level.lvl" is refused.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits fit a 32-bit long. A leading zero is refused because the path rebuilt from the
    // number would lack it.
    if (digits.size() > 9 || digits[0] == '0')
        return -1;
    long n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}

} // namespace

std::string NeighbourLevel(const std::string& path, int nStep) {
    const fs::path file = fs::u8path(path);
    const long current = LevelNumberOf(file.filename().u8string());
    if (current < 0)
        return std::string();
    std::set<long> numbers;
    std::error_code error;
    for (fs::directory_iterator
             it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error),
         end;
         !error && it != end; it.increment(error)) {
        const long n = LevelNumberOf(it->path().filename().u8string());
        // A failed type check only skips this entry, as increment then sets error afresh.
        if (n >= 0 && it->is_regular_file(error))
            numbers.insert(n);
    }
    if (nStep > 0) {
        const auto next = numbers.upper_bound(current);
        if (next != numbers.end())
            return (file.parent_path() / ("level" + std::to_string(*next) + ".lvl")).u8string();
    } else {
        // The entry before lower_bound is strictly smaller, even if current itself is not in the
        // set: with 1, 2 and 10, going back from 10 gives 2.
        const auto at = numbers.lower_bound(current);
        if (at != numbers.begin())
            return (file.parent_path() / ("level" + std::to_string(*std::prev(at)) + ".lvl"))
                .u8string();
    }
    return std::string();
}
