// The level being drawn: its board, the par its file had, where it is saved,
// whether it changed since, and the history that Undo and Redo walk.
#pragma once

#include "tools/levels/position.h"

#include <string>
#include <vector>

class CLevelDoc {
public:
    // A new level: a wall ring round an empty room, par 0, no file.
    CLevelDoc();

    const levelkit::CPosition& Position() const { return m_position; }
    int Kind(int c, int r) const { return m_position.Kind(c, r); }

    // Each change that alters the board is one step of the history; an
    // unchanged board records nothing. Paint marks a step only at the
    // first cell it changes after BeginStroke, so a whole drag is one step.
    void BeginStroke() { m_bStrokeRecorded = false; }
    bool Paint(int c, int r, int kind);
    bool Clear();

    // The whole drawing moved as one: shifted one cell (what leaves one edge
    // comes back at the other, so nothing is lost), mirrored, or turned a
    // quarter turn clockwise. One step of the history; false, recording
    // nothing, when the board stays the same.
    enum class Reshaping {
        ShiftLeft,
        ShiftRight,
        ShiftUp,
        ShiftDown,
        MirrorLeftRight,
        MirrorTopBottom,
        RotateClockwise,
    };
    bool Reshape(Reshaping how);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    bool Undo();
    bool Redo();

    // Starts over with a new level, or with a file's board and par; the
    // history is forgotten.
    void Reset();
    void Load(const levelkit::CPosition& position, int nPar, const std::string& path);

    // The bytes of the level file: ten rows, the par line, CR LF line ends.
    std::string FileBytes(int nPar) const;
    // After a save: the file now holds this board with this par.
    void Saved(const std::string& path, int nPar);

    std::string m_strPath; // empty until the level has a file
    int m_nPar = 0;        // the par of the file the level came from
    // The board differs from the one last loaded or saved.
    bool m_bModified = false;

private:
    void Record();
    void NoteModified() { m_bModified = !(m_position == m_saved); }

    levelkit::CPosition m_position;
    levelkit::CPosition m_saved; // as last loaded or saved
    std::vector<levelkit::CPosition> m_undo;
    std::vector<levelkit::CPosition> m_redo;
    bool m_bStrokeRecorded = false;
};
