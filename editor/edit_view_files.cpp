// The File commands, the unsaved-changes question and the title.
#include "editor/edit_view.h"

#include "editor/answer_text.h"
#include "editor/edit_texts.h"
#include "editor/level_neighbours.h"
#include "editor/res/edit_resource.h"
#include "game/replace_file.h"
#include "tools/levels/level_format.h"
#include "tools/levels/level_source.h"

#include "platform/app.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// A file's bytes; false when it cannot be opened as a file.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::error_code error;
    // Opening a directory as a stream succeeds on some platforms, so directories are turned away
    // first. The error code overload keeps a bad path from throwing; a missing file falls through
    // to the stream, which then fails to open.
    if (fs::is_directory(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The problems as lines "line 3, column 5: ...", at most a screenful.
std::string ProblemList(const std::vector<levelkit::FormatDiagnostic>& problems) {
    constexpr std::size_t MAX_SHOWN = 12;
    std::string list;
    for (std::size_t i = 0; i < problems.size() && i < MAX_SHOWN; ++i) {
        const levelkit::FormatDiagnostic& d = problems[i];
        list += FormatText(IDS_OPEN_PROBLEM_LINE,
                           {std::to_string(d.nLine), std::to_string(d.nColumn), d.reason}) +
                "\n";
    }
    // Exactly twelve problems are listed whole; with thirteen, the twelfth line is followed by the
    // dots.
    if (problems.size() > MAX_SHOWN)
        list += "...\n";
    return list;
}

} // namespace

std::string CEditView::ShownName() const {
    if (m_doc.m_strPath.empty())
        return LoadText(IDS_UNTITLED);
    return fs::path(m_doc.m_strPath).filename().string();
}

void CEditView::UpdateTitle() {
    CWnd* pFrame = GetParent();
    if (pFrame)
        pFrame->SetWindowText(
            FormatText(IDS_TITLE, {ShownName(), m_doc.m_bModified ? " *" : ""}).c_str());
}

bool CEditView::SaveModified() {
    // Playback ends even when there is nothing to save, so the commands that ask here first go on
    // with the drawn board at rest.
    StopPlaying();
    if (!m_doc.m_bModified)
        return true;
    const std::string question = FormatText(IDS_SAVE_CHANGES, {ShownName()});
    switch (MessageBox(question.c_str(), nullptr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: {
        // The dialog fills this copy, so the document keeps its empty path if the dialog is
        // cancelled or the save fails.
        std::string path = m_doc.m_strPath;
        if (path.empty() && !ChooseSavePath(path))
            return false;
        return SaveTo(path);
    }
    case IDNO:
        return true;
    // Cancel lands here, and so does a message box that could not be shown: without a clear answer
    // nothing is discarded.
    default:
        return false;
    }
}

void CEditView::OnFileNew() {
    if (!SaveModified())
        return;
    // The document changes first, then the view catches up with it; opening a file keeps the same
    // order.
    m_doc.Reset();
    LevelReplaced();
}

void CEditView::OnFileOpen() {
    if (!SaveModified())
        return;
    const std::string filter = LoadText(IDS_FILE_FILTER);
    CFileDialog dlg(TRUE, "lvl", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.c_str(),
                    this);
    if (dlg.DoModal() == IDOK)
        OpenFile(dlg.GetPathName());
}

// Unsaved changes are not asked about here, so callers must run SaveModified first, as OnFileOpen
// and OpenNeighbour do.
bool CEditView::OpenFile(const std::string& path, bool bMayBeNew) {
    std::error_code error;
    if (bMayBeNew && !fs::exists(path, error)) {
        m_doc.Reset();
        // Nothing is written to disk yet. With the path set, the first Save goes straight there
        // without a dialog.
        m_doc.m_strPath = path;
        LevelReplaced();
        return true;
    }
    std::string bytes;
    // Reading and checking work on local data, so a failure here or a No below leaves the level
    // being edited as it was.
    if (!ReadFileBytes(path, bytes)) {
        MessageBox(FormatText(IDS_OPEN_FAILED, {path}).c_str(), nullptr,
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::vector<levelkit::FormatDiagnostic> problems = levelkit::CheckLevelFormat(bytes);
    if (!problems.empty()) {
        const std::string question = FormatText(
            IDS_OPEN_PROBLEMS, {fs::path(path).filename().string(), ProblemList(problems)});
        if (MessageBox(question.c_str(), nullptr, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return false;
    }
    levelkit::CPosition position;
    int nPar = 0;
    levelkit::ReadLevelPosition(bytes, position, nPar);
    m_doc.Load(position, nPar, path);
    LevelReplaced();
    return true;
}

void CEditView::OnFileSave() {
    std::string path = m_doc.m_strPath;
    if (path.empty() && !ChooseSavePath(path))
        return;
    SaveTo(path);
}

void CEditView::OnFileSaveAs() {
    std::string path = m_doc.m_strPath;
    if (ChooseSavePath(path))
        SaveTo(path);
}

bool CEditView::ChooseSavePath(std::string& path) {
    const std::string filter = LoadText(IDS_FILE_FILTER);
    // An untitled level passes a null name, so the dialog proposes none; otherwise it starts from
    // the current file.
    const std::string name = path.empty() ? std::string() : path;
    CFileDialog dlg(FALSE, "lvl", name.empty() ? nullptr : name.c_str(),
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str(), this);
    if (dlg.DoModal() != IDOK)
        return false;
    // The caller's path is written only after OK; on Cancel it keeps what it held.
    path = dlg.GetPathName();
    return true;
}

// The par is the shortest solution's length. Without one that a par line
// can hold, the user decides whether to save with the par the file had.
bool CEditView::ParForSave(int& nPar) {
    const UINT nReason = NoParReason(&m_answer);
    // Zero means the answer gives a usable par; any other value is the id of the text that tells
    // the user why not. Each letter of the solution is one move, so "LLURD" gives a par of 5.
    if (nReason == 0) {
        nPar = int(m_answer.moves.size());
        return true;
    }
    const std::string question =
        FormatText(IDS_SAVE_NO_PAR, {LoadText(nReason), std::to_string(m_doc.m_nPar)});
    if (MessageBox(question.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    nPar = m_doc.m_nPar;
    return true;
}

// The file is replaced in one step: a failure leaves the old one whole.
bool CEditView::SaveTo(const std::string& path) {
    StopPlaying();
    int nPar = 0;
    // Declining the old par counts as a save that did not happen. SaveModified passes that on, so
    // a pending New or Open is dropped too.
    if (!ParForSave(nPar))
        return false;
    if (!replacefile::Replace(path, m_doc.FileBytes(nPar))) {
        MessageBox(FormatText(IDS_SAVE_FAILED, {path}).c_str(), nullptr,
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The document is told only after the file is in place, so a failed write leaves the changes
    // marked as unsaved. The title reads the document's path and mark, and the repaint compares
    // the file's par with the answer, so both come after this.
    m_doc.Saved(path, nPar);
    UpdateTitle();
    Invalidate();
    return true;
}

// The level file before or after this one in the folder, by number; unsaved
// changes are asked about first.
void CEditView::OpenNeighbour(int nStep) {
    const std::string path = NeighbourLevel(m_doc.m_strPath, nStep);
    // The neighbour is looked up first: at the end of the row the command does nothing, without
    // asking about changes or stopping the playback.
    if (path.empty() || !SaveModified())
        return;
    OpenFile(path);
}
