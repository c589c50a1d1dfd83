// Any bytes as a level file loaded into a board: it must end up with 100
// distinct live tiles of valid kinds, each at rest in its cell, whatever the
// file holds, and moves on the board keep it whole. Every tile loads its
// picture, so this runs far slower than the level reader's own target.
#include "fuzz/tile_kinds.h"
#include "game/board.h"
#include "game/text_mode.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

void CheckWhole(CBoard& board, bool atRest) {
    std::set<CTile*> tiles;
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            CTile* pTile = board.m_cells[c][r].m_pTile;
            if (pTile == nullptr || !IsTileKind(pTile->GetKind()) || board.m_cells[c][r].m_bMarked)
                std::abort();
            if (atRest && (pTile->GetX() != TILE_SIZE * c || pTile->GetY() != TILE_SIZE * r))
                std::abort();
            tiles.insert(pTile);
        }
    }
    if (tiles.size() != BOARD_SIZE * BOARD_SIZE)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    textmode::CInputBytes text(std::string(reinterpret_cast<const char*>(data), size));
    CBoard board;
    board.LoadGrid(text);
    CheckWhole(board, true);

    for (rules::Direction dir : {rules::Direction::Left, rules::Direction::Down,
                                 rules::Direction::Right, rules::Direction::Up}) {
        rules::PlayMove(board, dir);
        CheckWhole(board, false);
    }
    board.DeleteTiles();
    return 0;
}
