// The game's commands: loading a level, the level advance with its score,
// Restart, Next Level, Previous Level, Reset Game, and the saved progress.
#include "view/game_view.h"

#include "game/level_file.h"
#include "game/progress_file.h"
#include "game/text_mode.h"
#include "platform/app.h"
#include "res/resource.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace {

// The score saturates at the ends of the int range: a hand-edited progress
// file can start it there, and one more level must not wrap it round.
int AddToScore(int nScore, int nDelta) {
    const long long sum = static_cast<long long>(nScore) + nDelta;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Tells the player that the progress file could not be changed: what failed
// (the prompt), the file's full path and the system's reason.
void ReportProgressFailure(UINT nIDPrompt, const std::error_code& error) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(progressfile::kPath, ec);
    const std::string path =
        (ec ? std::filesystem::path(progressfile::kPath) : full).make_preferred().u8string();
    std::string text;
    AfxFormatString2(text, nIDPrompt, path.c_str(), error.message().c_str());
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// A game folder without a levels folder has nothing of its own to keep, and
// the game never makes one there.
bool HasLevelsFolder() {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(progressfile::kPath).parent_path(),
                                         ec);
}

} // namespace

// A missing file keeps the board on screen and means that the level before
// it was the last one.
void CGameView::LoadLevel() {
    m_bWon = false;
    if (!ReadLevelFile()) {
        m_bWon = true;
        --m_nLevel;
        m_nMaxLevel = m_nLevel;
        return;
    }
    m_nMoves = 0;
    m_bRestartPressed = false;
    InvalidateRect(nullptr, TRUE);
}

// The tiles are replaced only once the file has opened.
bool CGameView::ReadLevelFile() {
    textmode::CInputFile file(levelfile::PathFor(m_nLevel));
    if (file.fail())
        return false;
    m_board.DeleteTiles();
    m_board.LoadGrid(file);
    m_nPar = levelfile::ReadPar(file);
    return true;
}

// Only a first clear scores: replaying a lower level moves on for nothing.
// The direction is dropped so that the new level is not slid.
void CGameView::AdvanceLevel() {
    if (m_nLevel == m_nMaxLevel) {
        ++m_nMaxLevel;
        m_nScore = AddToScore(m_nScore, m_nMoves - m_nPar);
    }
    ++m_nLevel;
    m_nLastDirection = 0;
    LoadLevel();
}

void CGameView::Restart() {
    if (m_bWon)
        return;
    m_nLastDirection = 0;
    LoadLevel();
    InvalidateRect(nullptr, TRUE);
}

void CGameView::OnGameRestart() {
    Restart();
}

// In the won state the level equals the highest level, so Next does nothing.
void CGameView::OnLevelNext() {
    if (m_nLevel < m_nMaxLevel) {
        ++m_nLevel;
        LoadLevel();
    }
}

void CGameView::OnLevelPrevious() {
    if (m_nLevel > 1) {
        --m_nLevel;
        LoadLevel();
    }
}

// The saved file goes at once; the reset values are written when the window
// is destroyed.
void CGameView::OnGameReset() {
    if (MessageBox("Warning! This will reset all your saved data!", AfxGetAppName(), MB_YESNO) !=
        IDYES)
        return;
    m_nLastDirection = 0;
    m_nLevel = 1;
    m_nMaxLevel = 1;
    m_nMoves = 0;
    m_bWon = false;
    m_nPar = 0;
    m_nScore = 0;
    std::error_code error;
    if (!progressfile::Remove(progressfile::kPath, &error))
        ReportProgressFailure(IDS_PROGRESS_NOT_DELETED, error);
    LoadLevel();
}

void CGameView::LoadProgress() {
    progressfile::Read(progressfile::kPath, m_nLevel, m_nMaxLevel, m_nScore);
}

// Levels are numbered from 1. A game won without any level file stands on
// level 0; saving that would make every later start look one level lower and
// stay won even once the level files are back. A failure is told, unless
// there is no levels folder to save in.
void CGameView::SaveProgress() {
    std::error_code error;
    if (!progressfile::Write(progressfile::kPath, std::max(m_nLevel, 1), std::max(m_nMaxLevel, 1),
                             m_nScore, &error) &&
        HasLevelsFolder())
        ReportProgressFailure(IDS_PROGRESS_NOT_SAVED, error);
}
