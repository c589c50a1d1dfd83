// Any bytes as a level file: the board must end up with 100 distinct live
// tiles of valid kinds, each at rest in its cell, whatever the file holds;
// the par fits in two characters; and moves on the board keep it whole.
#include "game/board.h"
#include "game/level_file.h"
#include "game/text_mode.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

bool IsKind(int kind) {
    return kind == TILE_EMPTY || kind == TILE_WALL || kind == TILE_STONE || IsBlockKind(kind);
}

void CheckWhole(CBoard& board, bool atRest) {
    std::set<CTile*> tiles;
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            CTile* pTile = board.m_cells[c][r].m_pTile;
            if (pTile == nullptr || !IsKind(pTile->GetKind()) || board.m_cells[c][r].m_bMarked)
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
    const int par = levelfile::ReadPar(text);
    if (par < -9 || par > 99)
        std::abort();
    CheckWhole(board, true);

    for (rules::Direction dir : {rules::Direction::Left, rules::Direction::Down,
                                 rules::Direction::Right, rules::Direction::Up}) {
        rules::PlayMove(board, dir);
        CheckWhole(board, false);
    }
    board.DeleteTiles();
    return 0;
}
