/*
 * Argument handling shared by the commands. Numbers are parsed strictly, errors go to stderr
 * behind one prefix, and a failure comes back as EXIT_USAGE or false for the caller to return on.
 * ParseBudgetArgs walks the arguments and lets TakeCount move its index past each value used.
 */
#include "tools/levels/cli.h"

#include "tools/levels/search.h"

#include <filesystem>
#include <iostream>

namespace levelcli {

int Fail(const std::string& message) {
    std::cerr << "zunt-levels: " << message << '\n';
    return EXIT_USAGE;
}

int UsageError(const std::string& message, const char* usage) {
    Fail(message);
    std::cerr << usage;
    return EXIT_USAGE;
}

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

bool ParseCount(const std::string& text, std::uint64_t& value) {
    // At most 18 digits keeps the value below 10^18, which fits 64 bits, so stoull cannot throw.
    // The digit test also refuses signs and spaces, which stoull would accept.
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoull(text);
    return true;
}

bool TakeCount(const Args& args, std::size_t& i, std::uint64_t& value) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
        Fail(name + " needs a number");
        return false;
    }
    // The index moves before parsing, so on failure args[i] is the bad text to quote, and on
    // success the caller's own ++i goes on to the next argument.
    if (!ParseCount(args[++i], value)) {
        Fail(name + " needs a whole number, not '" + args[i] + "'");
        return false;
    }
    return true;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<int> ParseBudgetArgs(const Args& args, const char* command, const char* usage,
                                   BudgetArgs& out) {
    out.budget = levelkit::DEFAULT_BUDGET;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (IsHelp(args[i])) {
            std::cout << usage;
            return 0;
        }
        if (args[i] == "--budget") {
            if (!TakeCount(args, i, out.budget))
                return EXIT_USAGE;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError(std::string(command) + ": unknown option '" + args[i] + "'", usage);
        } else {
            // A lone "-" also lands here, because an option needs more than one character.
            out.operands.push_back(args[i]);
        }
    }
    return std::nullopt;
}

} // namespace levelcli
