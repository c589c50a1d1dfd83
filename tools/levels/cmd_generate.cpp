// zunt-levels generate: proposes candidate levels from a seed.
#include <iostream>

#include "tools/levels/cli.h"
#include "tools/levels/generator.h"
#include "tools/levels/level_source.h"

namespace levelcli {
namespace {

const char USAGE[] =
    "usage: zunt-levels generate --seed N [options]\n"
    "\n"
    "Proposes boards with symmetric wall shapes, a few pairs of blocks and some\n"
    "stones, solves each, and prints as level files (par filled in) those whose\n"
    "shortest solution has the wanted length and that can be lost. The same seed\n"
    "and options always give the same levels. Figures of each candidate go to\n"
    "stderr; candidates are separated by an empty line.\n"
    "\n"
    "  --seed N            seed of the proposals (required)\n"
    "  --min-moves N       shortest solution at least N moves (default 6)\n"
    "  --max-moves N       shortest solution at most N moves (default 40)\n"
    "  --colours N         block colours, 1 to 3 (default 2)\n"
    "  --stones N          up to N stones (default 1)\n"
    "  --border-blocks N   N blocks in openings of the border (default 0)\n"
    "  --count N           candidates wanted (default 1)\n"
    "  --tries N           boards proposed at most (default 2000)\n"
    "  --climb N           small changes tried on each candidate to lengthen it (default 0)\n"
    "  --budget N          positions per board before it is given up (default 300000)\n"
    "  --any               also keep levels that cannot be lost\n";

// One option that takes a number: its name, the largest value accepted and the field that receives
// it. A new entry's limit must fit an int, because the value is cast to one when stored.
struct CountOption {
    const char* name;
    std::uint64_t max;
    int* target;
};

} // namespace

// Parses the options, runs the generator and splits its output: level text goes to stdout and the
// figures to stderr, so stdout can be redirected to a file without the figures.
int RunGenerate(const Args& args) {
    levelkit::GenerateOptions options;
    // TakeCount writes a std::uint64_t, so the seed and the budget are read into locals of that
    // type.
    std::uint64_t seed = 0, budget = options.nBudget;
    bool seeded = false;
    // The targets point into options, which therefore has to be declared first. An option left out
    // keeps the default already in its field, and one given twice keeps the last value.
    const CountOption counts[] = {
        {"--min-moves", 99, &options.nMinMoves},
        {"--max-moves", 99, &options.nMaxMoves},
        {"--colours", 3, &options.nColours},
        {"--stones", 20, &options.nStones},
        {"--border-blocks", 20, &options.nBorderBlocks},
        {"--count", 1000, &options.nCount},
        {"--tries", 100000000, &options.nTries},
        {"--climb", 100000000, &options.nClimbSteps},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsHelp(arg)) {
            std::cout << USAGE;
            return 0;
        }
        if (arg == "--any") {
            options.bMustBeLosable = false;
            continue;
        }
        if (arg == "--seed") {
            if (!TakeCount(args, i, seed))
                return EXIT_USAGE;
            // A flag is needed because 0 is a valid seed, so the value alone cannot show whether
            // --seed was given.
            seeded = true;
            continue;
        }
        if (arg == "--budget") {
            if (!TakeCount(args, i, budget))
                return EXIT_USAGE;
            options.nBudget = budget;
            continue;
        }
        bool known = false;
        for (const CountOption& option : counts) {
            if (arg != option.name)
                continue;
            // The value is held here until its limit is checked, so options never receives one
            // that is too large: "--colours 4" stops with "--colours is at most 3".
            std::uint64_t value = 0;
            if (!TakeCount(args, i, value))
                return EXIT_USAGE;
            if (value > option.max)
                return Fail(arg + " is at most " + std::to_string(option.max));
            *option.target = static_cast<int>(value);
            // The loop runs on without harm: arg still refers to the option's name although i now
            // stands on its value, and no other entry has that name.
            known = true;
        }
        if (!known)
            return UsageError("generate: unknown argument '" + arg + "'", USAGE);
    }
    if (!seeded)
        return Fail("generate needs --seed N; try 'zunt-levels generate --help'");

    const auto found = levelkit::Generate(seed, options);
    for (std::size_t n = 0; n < found.size(); ++n) {
        const levelkit::Candidate& candidate = found[n];
        // The solution holds one letter per move, so its length is the optimal count, which is
        // also passed on as the par: "LLUR" gives 4.
        const int optimal = static_cast<int>(candidate.analysis.moves.size());
        std::cerr << "candidate " << n + 1 << " (try " << candidate.nTry << "): optimal " << optimal
                  << ", positions " << candidate.analysis.nReachable << ", dead ends "
                  << candidate.analysis.nDeadEnds << ", solution " << candidate.analysis.moves
                  << '\n';
        // The empty line goes before each candidate except the first, so a single candidate is
        // printed with no separator.
        if (n > 0)
            std::cout << '\n';
        std::cout << levelkit::LevelText(candidate.position, optimal);
    }
    // Finding nothing is a result and not a wrong call, so it exits with EXIT_PROBLEM and leaves
    // stdout empty.
    if (found.empty()) {
        std::cerr << "zunt-levels: no candidate found in " << options.nTries << " tries\n";
        return EXIT_PROBLEM;
    }
    return 0;
}

} // namespace levelcli
