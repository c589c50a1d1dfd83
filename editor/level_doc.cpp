/*
 * Edits the drawn level and keeps its history as whole copies of the board. An edit is first
 * checked against the current board, then Record stores the old board, and only then is the new
 * one written and compared with the saved one. Undo and Redo pass boards between two stacks, the
 * current board going onto the opposite one. Load replaces the board, the saved copy and the
 * history together.
 */
#include "editor/level_doc.h"

#include "game/text_mode.h"
#include "tools/levels/level_source.h"

namespace {

levelkit::CPosition WallRing() {
    levelkit::CPosition position;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r) {
            const bool bBorder = c == 0 || r == 0 || c == BOARD_SIZE - 1 || r == BOARD_SIZE - 1;
            position.SetKind(c, r, bBorder ? TILE_WALL : TILE_EMPTY);
        }
    return position;
}

} // namespace

// The header declares m_position before m_saved, so it is already built when m_saved copies it;
// the other order would copy an unbuilt board.
CLevelDoc::CLevelDoc() : m_position(WallRing()), m_saved(m_position) {}

// Must run before m_position changes. A new edit drops the redo boards, since they followed from a
// board that has now been left.
void CLevelDoc::Record() {
    m_undo.push_back(m_position);
    m_redo.clear();
}

bool CLevelDoc::Paint(int c, int r, int kind) {
    // The range tests come first, so Kind is never asked about a cell off the board.
    if (c < 0 || r < 0 || c >= BOARD_SIZE || r >= BOARD_SIZE || m_position.Kind(c, r) == kind)
        return false;
    if (!m_bStrokeRecorded)
        Record();
    m_bStrokeRecorded = true;
    m_position.SetKind(c, r, kind);
    NoteModified();
    return true;
}

bool CLevelDoc::Clear() {
    const levelkit::CPosition empty; // every cell TILE_EMPTY
    if (empty == m_position)
        return false;
    Record();
    m_position = empty;
    NoteModified();
    return true;
}

bool CLevelDoc::Reshape(Reshaping how) {
    constexpr int last = BOARD_SIZE - 1;
    levelkit::CPosition reshaped;
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            int toC = c;
            int toR = r;
            switch (how) {
            case Reshaping::ShiftLeft:
                // Adding last goes back one cell without a negative remainder: column 3 gives 12 %
                // 10 = 2, column 0 gives 9.
                toC = (c + last) % BOARD_SIZE;
                break;
            case Reshaping::ShiftRight:
                toC = (c + 1) % BOARD_SIZE;
                break;
            case Reshaping::ShiftUp:
                toR = (r + last) % BOARD_SIZE;
                break;
            case Reshaping::ShiftDown:
                toR = (r + 1) % BOARD_SIZE;
                break;
            case Reshaping::MirrorLeftRight:
                toC = last - c;
                break;
            case Reshaping::MirrorTopBottom:
                toR = last - r;
                break;
            case Reshaping::RotateClockwise:
                // The top row becomes the right column: cell (2, 0) goes to (9, 2).
                toC = last - r;
                toR = c;
                break;
            }
            reshaped.SetKind(toC, toR, m_position.Kind(c, r));
        }
    }
    if (reshaped == m_position)
        return false;
    Record();
    m_position = reshaped;
    NoteModified();
    return true;
}

bool CLevelDoc::Undo() {
    if (m_undo.empty())
        return false;
    m_redo.push_back(m_position);
    m_position = m_undo.back();
    m_undo.pop_back();
    // Undoing back to the saved board clears the modified mark, because boards are compared, not
    // steps counted.
    NoteModified();
    return true;
}

bool CLevelDoc::Redo() {
    if (m_redo.empty())
        return false;
    m_undo.push_back(m_position);
    m_position = m_redo.back();
    m_redo.pop_back();
    NoteModified();
    return true;
}

void CLevelDoc::Reset() {
    Load(WallRing(), 0, std::string());
}

void CLevelDoc::Load(const levelkit::CPosition& position, int nPar, const std::string& path) {
    m_position = position;
    m_saved = position;
    m_nPar = nPar;
    m_strPath = path;
    m_bModified = false;
    m_undo.clear();
    m_redo.clear();
}

std::string CLevelDoc::FileBytes(int nPar) const {
    return textmode::ToBytes(levelkit::LevelText(m_position, nPar));
}

void CLevelDoc::Saved(const std::string& path, int nPar) {
    m_strPath = path;
    m_nPar = nPar;
    // The history is kept, so Undo can go back past a save.
    m_saved = m_position;
    m_bModified = false;
}
