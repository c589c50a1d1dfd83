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

CLevelDoc::CLevelDoc() : m_position(WallRing()) {}

void CLevelDoc::Record() {
    m_undo.push_back(m_position);
    m_redo.clear();
    m_bModified = true;
}

bool CLevelDoc::Paint(int c, int r, int kind) {
    if (c < 0 || r < 0 || c >= BOARD_SIZE || r >= BOARD_SIZE || m_position.Kind(c, r) == kind)
        return false;
    if (!m_bStrokeRecorded)
        Record();
    m_bStrokeRecorded = true;
    m_position.SetKind(c, r, kind);
    return true;
}

bool CLevelDoc::Clear() {
    const levelkit::CPosition empty; // every cell TILE_EMPTY
    if (empty == m_position)
        return false;
    Record();
    m_position = empty;
    return true;
}

bool CLevelDoc::Undo() {
    if (m_undo.empty())
        return false;
    m_redo.push_back(m_position);
    m_position = m_undo.back();
    m_undo.pop_back();
    m_bModified = true;
    return true;
}

bool CLevelDoc::Redo() {
    if (m_redo.empty())
        return false;
    m_undo.push_back(m_position);
    m_position = m_redo.back();
    m_redo.pop_back();
    m_bModified = true;
    return true;
}

void CLevelDoc::Reset() {
    Load(WallRing(), 0, std::string());
}

void CLevelDoc::Load(const levelkit::CPosition& position, int nPar, const std::string& path) {
    m_position = position;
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
    m_bModified = false;
}
