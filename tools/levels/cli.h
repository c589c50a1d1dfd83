// Shared pieces of the zunt-levels command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelcli {

using Args = std::vector<std::string>;

constexpr int EXIT_PROBLEM = 1; // the level or the folder has a problem
constexpr int EXIT_USAGE = 2;   // the command line or a file could not be used
constexpr int EXIT_BUDGET = 3;  // the search gave up at its position budget

// Prints "zunt-levels: <message>" to stderr and returns EXIT_USAGE.
int Fail(const std::string& message);
// The same, followed by the usage: for an option or a command not known.
int UsageError(const std::string& message, const char* usage);

bool IsHelp(const std::string& arg);

// Parses a whole non-negative decimal number.
bool ParseCount(const std::string& text, std::uint64_t& value);

// Reads the value of `--name VALUE` at args[i], advancing i; false after
// reporting the error when it is missing or not a number.
bool TakeCount(const Args& args, std::size_t& i, std::uint64_t& value);

bool IsRegularFile(const std::string& path);

// A command line of the form `[--budget N] OPERAND...`.
struct BudgetArgs {
    std::uint64_t budget = 0;
    std::vector<std::string> operands;
};
// Parses args into out (budget starts at its default). Returns the exit code
// when the command ends here: 0 after printing usage for --help, EXIT_USAGE
// after reporting a bad option of `command`; nothing when it should run.
std::optional<int> ParseBudgetArgs(const Args& args, const char* command, const char* usage,
                                   BudgetArgs& out);

int RunPlay(const Args& args);
int RunSolve(const Args& args);
int RunCheck(const Args& args);
int RunGenerate(const Args& args);

} // namespace levelcli
