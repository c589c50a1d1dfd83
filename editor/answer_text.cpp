/*
 * Puts search results and board contents into words for the editor, with the wording taken from
 * the string table through LoadText and FormatText. The functions keep no state between calls, so
 * a caller can ask again whenever the analysis or the board changes. A shortest solution is looked
 * at separately from the search's outcome, because it can be known while the rest of the analysis
 * is still running or after it gave up.
 */
#include "editor/answer_text.h"

#include "editor/edit_texts.h"
#include "editor/res/edit_resource.h"

using levelkit::SearchOutcome;

namespace {
// One position has a text of its own without a number; zero takes the counted form, like two or
// more.
std::string PositionsLine(std::size_t nReachable) {
    return nReachable == 1 ? LoadText(IDS_ANSWER_ONE_POSITION)
                           : FormatText(IDS_ANSWER_POSITIONS, {std::to_string(nReachable)});
}
} // namespace

std::vector<std::string> AnswerLines(const levelkit::LevelAnalysis& analysis) {
    std::vector<std::string> lines;
    // This stands before the switch because the length does not depend on the outcome: a running
    // search that has found 5 moves gives the length line first and the searching line after it.
    if (analysis.HasShortest())
        lines.push_back(
            analysis.moves.size() == 1
                ? LoadText(IDS_ANSWER_ONE_MOVE)
                : FormatText(IDS_ANSWER_MOVES, {std::to_string(analysis.moves.size())}));
    switch (analysis.outcome) {
    case SearchOutcome::Solved:
        lines.push_back(analysis.CanBeLost() ? FormatText(IDS_ANSWER_CAN_BE_LOST,
                                                          {std::to_string(analysis.nDeadEnds)})
                                             : LoadText(IDS_ANSWER_CANNOT_BE_LOST));
        lines.push_back(PositionsLine(analysis.nReachable));
        break;
    case SearchOutcome::NoSolution:
        // Every position is a dead end; "can be lost" would say nothing.
        lines.push_back(LoadText(IDS_ANSWER_NO_SOLUTION));
        lines.push_back(PositionsLine(analysis.nReachable));
        break;
    // Here nReachable is only how far the search got, so it goes into the giving-up text and not
    // through PositionsLine.
    case SearchOutcome::BudgetExceeded:
        lines.push_back(FormatText(IDS_ANSWER_GAVE_UP, {std::to_string(analysis.nReachable)}));
        break;
    // A count of zero means no progress has come in yet, so the text without a number is used.
    case SearchOutcome::Cancelled:
        lines.push_back(
            analysis.nReachable == 0
                ? LoadText(IDS_ANSWER_SEARCHING)
                : FormatText(IDS_ANSWER_SEARCHING_COUNT, {std::to_string(analysis.nReachable)}));
        break;
    }
    return lines;
}

// A kind that is not in the table gives an empty string.
std::string StatusText(int kind, int count) {
    struct Entry {
        int kind;
        UINT nText;
    };
    static const Entry entries[] = {
        {TILE_WALL, IDS_STATUS_WALL},   {TILE_STONE, IDS_STATUS_STONE},
        {TILE_GREEN, IDS_STATUS_GREEN}, {TILE_PINK, IDS_STATUS_PINK},
        {TILE_BLUE, IDS_STATUS_BLUE},   {TILE_EMPTY, IDS_STATUS_EMPTY},
    };
    for (const Entry& entry : entries)
        if (entry.kind == kind)
            return FormatText(entry.nText, {std::to_string(count)});
    return std::string();
}

std::string FirstMoveText(const levelkit::FirstMove& move) {
    // Unknown leaves the switch and ends in the empty string below.
    switch (move.verdict) {
    case levelkit::MoveVerdict::Solvable:
        return FormatText(IDS_FIRST_MOVE_SOLVABLE, {std::to_string(move.nBest)});
    case levelkit::MoveVerdict::Loses:
        return LoadText(IDS_FIRST_MOVE_LOSES);
    case levelkit::MoveVerdict::NoChange:
        return LoadText(IDS_FIRST_MOVE_NO_CHANGE);
    case levelkit::MoveVerdict::Unknown:
        break;
    }
    return std::string();
}

// The problems come in a fixed order: no inner block, lone colours, then the par. An empty list
// means none of these was found.
std::vector<std::string> BoardProblems(const levelkit::CPosition& position, const int* pFilePar,
                                       const levelkit::LevelAnalysis* pAnswer) {
    std::vector<std::string> problems;
    bool bInnerBlock = false;
    for (int r = INNER_FIRST; r <= INNER_LAST; ++r)
        for (int c = INNER_FIRST; c <= INNER_LAST; ++c)
            bInnerBlock = bInnerBlock || IsBlockKind(position.Kind(c, r));
    // Blocks of the border ring may slide in and solve the level after all.
    const bool bSolved = pAnswer && pAnswer->HasShortest();
    // Without an answer bSolved is false, so a board with blocks only in the border is reported
    // until a solution turns up.
    if (!bInnerBlock && !bSolved)
        problems.push_back(LoadText(IDS_PROBLEM_NO_INNER_BLOCK));

    struct Colour {
        int kind;
        UINT nName;
    };
    const Colour colours[] = {
        {TILE_GREEN, IDS_COLOUR_GREEN}, {TILE_PINK, IDS_COLOUR_PINK}, {TILE_BLUE, IDS_COLOUR_BLUE}};
    // The count covers the whole board, border included. Only exactly one block is a problem: with
    // two green, one pink and no blue, only pink is named.
    for (const Colour& colour : colours) {
        int count = 0;
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                count += position.Kind(c, r) == colour.kind ? 1 : 0;
        if (count == 1)
            problems.push_back(FormatText(IDS_PROBLEM_LONE_BLOCK, {LoadText(colour.nName)}));
    }

    // The file's par fills %1 and the found length %2: a par of 7 against a solution of 5 moves
    // passes "7" and "5".
    if (bSolved && pFilePar && int(pAnswer->moves.size()) != *pFilePar)
        problems.push_back(FormatText(
            IDS_PROBLEM_PAR, {std::to_string(*pFilePar), std::to_string(pAnswer->moves.size())}));
    return problems;
}

// The length is tested before the outcome: 99 moves give 0, 100 give IDS_REASON_TOO_LONG, even if
// the search was cancelled or gave up later.
UINT NoParReason(const levelkit::LevelAnalysis* pAnswer) {
    if (!pAnswer)
        return IDS_REASON_SEARCHING;
    // Whatever became of the rest of the search, a shortest solution found
    // is the par.
    if (pAnswer->HasShortest())
        return pAnswer->moves.size() > MAX_PAR ? IDS_REASON_TOO_LONG : 0;
    switch (pAnswer->outcome) {
    case SearchOutcome::Solved:
        break; // not without a solution
    case SearchOutcome::NoSolution:
        return IDS_REASON_NO_SOLUTION;
    case SearchOutcome::BudgetExceeded:
        return IDS_REASON_GAVE_UP;
    case SearchOutcome::Cancelled:
        break;
    }
    return IDS_REASON_SEARCHING;
}
