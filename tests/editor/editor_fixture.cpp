/*
 * Drives a live editor window from a test and reads its state back. SetUp installs handlers that
 * take scripted answers from the front of two queues and log the message boxes. A test then calls
 * Start or StartWithArguments, and only after that can Frame, View, Drawn and Title be used.
 * Boards are put in through a file on disk, and answers are awaited by running events in a loop.
 * TearDown closes whatever is still open.
 */
#include "editor_fixture.h"

#include "platform/testing.h"

#include <chrono>

namespace pt = platform::testing;

namespace edittest {

Rows Room(const std::vector<std::string>& inner) {
    Rows rows;
    rows[0] = rows[9] = "9999999999";
    // Missing and empty entries both become eight '0' codes, and a longer one is cut to eight:
    // {"", "", "0xxx0000"} leaves rows 1 and 2 empty and makes row 3 "90xxx00009".
    for (int r = 1; r <= 8; ++r) {
        std::string row = std::size_t(r - 1) < inner.size() ? inner[r - 1] : "";
        row.resize(8, '0');
        rows[r] = "9" + row + "9";
    }
    return rows;
}

Rows PairBoard() {
    return Room({"00000000", "00000000", "00000000", "00a00a00"});
}

Rows BigBoard() {
    return Rows{{"9999999999", "9000x000x9", "90000x00x9", "90000x00b9", "9090000009", "9x009cx009",
                 "9900xx0x09", "9x00a9x009", "9900000009", "9999999999"}};
}

Rows BigBoardSolvedEarly() {
    return Rows{{"9999999999", "9000x000x9", "90000x00x9", "90000x00a9", "9090000009", "9x009ax009",
                 "9900xx0x09", "9x00a9x009", "99000000a9", "9999999999"}};
}

std::string LevelBytes(const Rows& rows, const std::string& par, const std::string& lineEnd) {
    std::string text;
    for (const std::string& row : rows)
        text += row + lineEnd;
    return text + par + lineEnd;
}

void CEditorTest::SetUp() {
    pt::SetMessageBoxHandler([this](const char* text, const char*, UINT nType) {
        // The call is logged before an answer is picked, so boxes answered by default count in
        // m_boxes too.
        m_boxes.push_back({text ? text : "", nType});
        if (m_boxAnswers.empty())
            return IDNO;
        const int answer = m_boxAnswers.front();
        m_boxAnswers.pop_front();
        return answer;
    });
    pt::SetFileDialogHandler([this](bool, const std::string&) {
        if (m_fileAnswers.empty())
            return std::string();
        std::string path = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        return path;
    });
}

void CEditorTest::TearDown() {
    // A test may have closed the window itself, and Frame() needs a live one. Events left over
    // from the destruction run while the application object still exists.
    if (IsRunning())
        Frame().DestroyWindow();
    pt::ProcessEvents();
    m_pApp.reset();
    // The handlers capture this, so they must go before the fixture does.
    pt::SetMessageBoxHandler(nullptr);
    pt::SetFileDialogHandler(nullptr);
    pt::SetShellExecuteHandler(nullptr);
}

void CEditorTest::Start(const char* lpCmdLine) {
    m_pApp = std::make_unique<CEditApp>();
    m_pApp->m_lpCmdLine = lpCmdLine;
    ASSERT_TRUE(m_pApp->InitInstance());
    ASSERT_TRUE(IsRunning());
    pt::ProcessEvents();
}

void CEditorTest::StartWithArguments(std::vector<std::string> args) {
    // The name goes in before the pointers are taken, since inserting can move the strings. The
    // closing null is not counted in the argument count.
    args.insert(args.begin(), "zunt-edit");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    m_pApp = std::make_unique<CEditApp>();
    ASSERT_EQ(m_pApp->ProcessCommandLine(int(args.size()), argv.data()), -1);
    ASSERT_TRUE(m_pApp->InitInstance());
    ASSERT_TRUE(IsRunning());
    pt::ProcessEvents();
}

CEditFrame& CEditorTest::Frame() const {
    return *static_cast<CEditFrame*>(m_pApp->m_pMainWnd);
}

CEditView& CEditorTest::View() const {
    return Frame().m_wndView;
}

bool CEditorTest::IsRunning() const {
    return m_pApp && m_pApp->m_pMainWnd && m_pApp->m_pMainWnd->GetSafeHwnd();
}

bool CEditorTest::RunUntil(const std::function<bool()>& done, int nMilliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    // done is tested before any event runs and again after the loop, so a condition met by the
    // last events before the deadline still counts.
    while (!done() && std::chrono::steady_clock::now() < end)
        pt::ProcessEvents(5);
    return done();
}

bool CEditorTest::WaitForAnswer() {
    return RunUntil([this] { return View().m_bAnswerKnown; });
}

void CEditorTest::OpenBoard(const Rows& rows, const std::string& par, const std::string& name) {
    const std::string path = (m_folder.Path() / name).string();
    testsupport::WriteBytes(path, LevelBytes(rows, par, "\r\n"));
    ASSERT_TRUE(View().OpenFile(path));
}

Rows CEditorTest::Drawn() const {
    return testing_rows::RowsOf(View().m_doc.Position());
}

std::string CEditorTest::Title() const {
    char title[256];
    Frame().GetWindowText(title, sizeof title);
    return title;
}

} // namespace edittest
