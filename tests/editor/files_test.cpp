// Open, Save and Save As, the questions before unsaved changes are lost,
// and the file named on the command line.
#include "editor_fixture.h"

#include "editor/edit_command_line.h"
#include "editor/res/edit_resource.h"
#include "platform/testing.h"

#include <filesystem>

namespace pt = platform::testing;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace edittest {
namespace {

class FilesTest : public CEditorTest {
protected:
    std::string PathOf(const std::string& name) const { return (m_folder.Path() / name).string(); }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    void Command(UINT nID) { ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), nID)); }
    // Draws the green pair of PairBoard with the keyboard.
    void DrawPair() {
        // The cursor is set directly, so no arrow keys are needed. Counting the wall ring as
        // column 0, the blocks land in columns 3 and 6 of row 4, which is "900a00a009".
        View().m_nCursorCol = 3;
        View().m_nCursorRow = 4;
        pt::SendKey(&View(), 'A');
        View().m_nCursorCol = 6;
        pt::SendKey(&View(), 'A');
    }
};

TEST_F(FilesTest, SaveWritesTheLevelWithCrLfAndTheShortestSolutionAsPar) {
    Start();
    DrawPair();
    // Saving while the answer is still unknown would bring up a question about the par, and the
    // check for no boxes below would fail.
    ASSERT_TRUE(WaitForAnswer());
    m_fileAnswers.push_back(PathOf("pair"));
    Command(ID_FILE_SAVE);
    // The file box adds the level extension to a name typed without one.
    const std::string saved = ReadBytes(PathOf("pair.lvl"));
    EXPECT_EQ(saved, LevelBytes(PairBoard(), "1", "\r\n"));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(Title(), "pair.lvl - Zunt Level Editor");

    Command(ID_FILE_NEW);
    EXPECT_TRUE(m_boxes.empty()) << "nothing unsaved, nothing asked";
    EXPECT_EQ(Drawn(), Room({}));
    m_fileAnswers.push_back(PathOf("pair.lvl"));
    Command(ID_FILE_OPEN);
    EXPECT_EQ(Drawn(), PairBoard());
    EXPECT_EQ(View().m_doc.m_nPar, 1);
    // The opened board needs an answer of its own before it can be saved without a question.
    ASSERT_TRUE(WaitForAnswer());
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadBytes(PathOf("pair.lvl")), saved) << "a round trip changes no byte";
}

TEST_F(FilesTest, SaveAsWritesANewFileAndLeavesTheOldOne) {
    Start();
    OpenBoard(PairBoard(), "1", "old.lvl");
    const std::string old = ReadBytes(PathOf("old.lvl"));
    pt::SendKey(&View(), 'X'); // a stone at the cursor's (1, 1)
    ASSERT_TRUE(WaitForAnswer());
    m_fileAnswers.push_back(PathOf("new.lvl"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadBytes(PathOf("old.lvl")), old);
    // Each row takes 12 bytes, ten codes and CR LF, so row 1 starts at byte 12. The stone is its
    // second code, just inside the wall.
    EXPECT_EQ(ReadBytes(PathOf("new.lvl")).substr(12, 10), "9x00000009");
    EXPECT_EQ(Title(), "new.lvl - Zunt Level Editor");
}

TEST_F(FilesTest, WithoutAShortestSolutionSaveAsksAndKeepsTheFilesPar) {
    struct Case {
        const char* name;
        std::size_t budget;
        int answer;
        const char* reason;
        bool written;
    };
    const Case cases[] = {
        {"no solution, saved", EDITOR_BUDGET, IDYES, "The level has no solution", true},
        {"no solution, not saved", EDITOR_BUDGET, IDNO, "The level has no solution", false},
        {"gave up, saved", 10, IDYES, "The search gave up", true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The budget is set before the board is opened and changed, so that the search for this
        // case runs under it. With 10 the search stops before it can tell that there is no
        // solution, which gives the other reason in the message.
        View().m_nBudget = c.budget;
        // A single green block has no partner, so the level cannot be solved. The par 7 is a value
        // no search could have produced here, which shows that it came from the file.
        OpenBoard(Room({"", "", "000a0000", "", "", "x00x0x0x"}), "7", "lone.lvl");
        pt::SendKey(&View(), 'X');
        ASSERT_TRUE(WaitForAnswer());
        // Only the question asked by Save is to be counted, not boxes from opening the board.
        m_boxes.clear();
        m_boxAnswers = {c.answer};
        Command(ID_FILE_SAVE);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_NE(m_boxes[0].text.find(c.reason), std::string::npos) << m_boxes[0].text;
        EXPECT_NE(m_boxes[0].text.find("keeping the par 7"), std::string::npos);
        const std::string bytes = ReadBytes(PathOf("lone.lvl"));
        EXPECT_EQ(bytes.substr(12, 10), c.written ? "9x00000009" : "9000000009");
        // The par follows ten rows of 12 bytes, so it starts at byte 120. It reads 7 in each case,
        // whether the file was rewritten or left alone.
        EXPECT_EQ(bytes.substr(120), "7\r\n");
        EXPECT_EQ(View().m_doc.m_bModified, !c.written);
    }
}

TEST_F(FilesTest, ANewLevelWithoutSolutionIsSavedWithParZero) {
    Start();
    ASSERT_TRUE(WaitForAnswer());
    // An empty room has no solution, so Save asks first. Without this answer the handler would
    // return IDNO and nothing would be written.
    m_boxAnswers = {IDYES};
    m_fileAnswers.push_back(PathOf("empty.lvl"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadBytes(PathOf("empty.lvl")), LevelBytes(Room({}), "0", "\r\n"));
}

TEST_F(FilesTest, OpenShowsTheFilesProblemsBeforeReplacingTheBoard) {
    Rows rows = PairBoard();
    rows[2][4] = 'q';
    WriteBytes(PathOf("bad.lvl"), LevelBytes(rows, "1", "\n"));
    Start();
    // IDNO comes first because its check expects the untouched new level, which the IDYES pass
    // replaces.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "opened anyway" : "not opened");
        m_boxes.clear();
        m_boxAnswers = {answer};
        m_fileAnswers.push_back(PathOf("bad.lvl"));
        Command(ID_FILE_OPEN);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_NE(m_boxes[0].text.find("line 3, column 5: 'q' is not a tile code"),
                  std::string::npos)
            << m_boxes[0].text;
        if (answer == IDNO) {
            EXPECT_EQ(Drawn(), Room({}));
            EXPECT_EQ(Title(), "Untitled - Zunt Level Editor");
        } else {
            // The game reads a cell with an unknown code as empty.
            EXPECT_EQ(Drawn(), PairBoard());
            EXPECT_EQ(Title(), "bad.lvl - Zunt Level Editor");
        }
    }
}

// A byte order mark, which some editors write, is skipped without a word,
// and the saved file has none.
TEST_F(FilesTest, ByteOrderMarkOpensSilentlyAndIsNotSavedBack) {
    WriteBytes(PathOf("marked.lvl"), "\xEF\xBB\xBF" + LevelBytes(PairBoard(), "1", "\r\n"));
    Start();
    m_fileAnswers.push_back(PathOf("marked.lvl"));
    Command(ID_FILE_OPEN);
    // The text after << is evaluated only if the check fails, and then m_boxes has a first entry.
    EXPECT_TRUE(m_boxes.empty()) << m_boxes[0].text;
    EXPECT_EQ(Drawn(), PairBoard());
    EXPECT_EQ(Title(), "marked.lvl - Zunt Level Editor");
    ASSERT_TRUE(WaitForAnswer());
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadBytes(PathOf("marked.lvl")), LevelBytes(PairBoard(), "1", "\r\n"));
}

TEST_F(FilesTest, FailuresAreReportedAndChangeNothing) {
    Start();
    pt::SendKey(&View(), 'A');
    m_fileAnswers.push_back(PathOf("no-such-folder/x.lvl"));
    m_boxAnswers = {IDYES}; // save without a known par
    Command(ID_FILE_SAVE);
    // The first box asks about the par and the second reports the failure. The folder in the path
    // does not exist, so the file cannot be created.
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_NE(m_boxes[1].text.find("could not be saved"), std::string::npos);
    EXPECT_TRUE(View().m_doc.m_bModified);

    m_boxes.clear();
    m_boxAnswers = {IDNO}; // do not save the changes
    // A folder with a level's name exists but cannot be read as a file, a different failure from
    // the missing file tried after it.
    std::filesystem::create_directory(PathOf("folder.lvl"));
    m_fileAnswers = {PathOf("folder.lvl"), PathOf("missing.lvl")};
    Command(ID_FILE_OPEN);
    Command(ID_FILE_OPEN);
    // Each Open brings two boxes, the question about the changes and then the failure, so the
    // failures are at 1 and 3. Only the first question uses the queued answer; the rest get the
    // default IDNO, which also means not saving.
    ASSERT_EQ(m_boxes.size(), 4u) << "the changes are still unsaved";
    EXPECT_NE(m_boxes[1].text.find("folder.lvl could not be opened"), std::string::npos);
    EXPECT_NE(m_boxes[3].text.find("missing.lvl could not be opened"), std::string::npos);
    EXPECT_EQ(Drawn(), Room({"a"}));
}

// Each command that would lose unsaved changes asks first: Yes saves and
// goes on, No goes on without saving, Cancel stops.
TEST_F(FilesTest, UnsavedChangesAreAskedAboutBeforeNewOpenAndClose) {
    enum class Act { New, Open, Close };
    struct Case {
        const char* name;
        Act act;
        int answer;
        bool goesOn;
        bool saved;
    };
    const Case cases[] = {
        {"New, Yes", Act::New, IDYES, true, true},
        {"New, No", Act::New, IDNO, true, false},
        {"New, Cancel", Act::New, IDCANCEL, false, false},
        {"Open, Yes", Act::Open, IDYES, true, true},
        {"Open, Cancel", Act::Open, IDCANCEL, false, false},
        {"Close, No", Act::Close, IDNO, true, false},
        {"Close, Cancel", Act::Close, IDCANCEL, false, false},
        {"Close, Yes", Act::Close, IDYES, true, true},
    };
    WriteBytes(PathOf("other.lvl"), LevelBytes(Room({"b0b"}), "1", "\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A Close case that goes on leaves no window, so the next case needs a new editor.
        if (!IsRunning())
            Start();
        // The file is written anew for each case, since a Yes in an earlier one has put the stone
        // into it.
        OpenBoard(PairBoard(), "1", "level.lvl");
        const std::string before = ReadBytes(PathOf("level.lvl"));
        pt::SendKey(&View(), 'X');
        // With the solution known, a Yes saves without a second question, so one box is expected
        // in every case.
        ASSERT_TRUE(WaitForAnswer());
        m_boxes.clear();
        m_boxAnswers = {c.answer};
        if (c.act == Act::Open)
            m_fileAnswers = {PathOf("other.lvl")};
        if (c.act == Act::Close)
            pt::SendClose(&Frame());
        else
            Command(c.act == Act::New ? ID_FILE_NEW : ID_FILE_OPEN);
        pt::ProcessEvents();

        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, "Save the changes to level.lvl?");
        // The type also carries bits for such things as the icon; the mask keeps only the set of
        // buttons.
        EXPECT_EQ(m_boxes[0].nType & MB_TYPEMASK, UINT(MB_YESNOCANCEL));
        const std::string after = ReadBytes(PathOf("level.lvl"));
        EXPECT_EQ(after != before, c.saved);
        // After a completed close there is no view left to read a board from, so the close cases
        // end here.
        if (c.act == Act::Close) {
            EXPECT_EQ(IsRunning(), !c.goesOn);
            continue;
        }
        const Rows changed = [] {
            Rows rows = PairBoard();
            rows[1] = "9x00000009";
            return rows;
        }();
        const Rows next = c.act == Act::New ? Room({}) : Room({"b0b"});
        // After a cancel the board must still hold the unsaved stone, not the version on disk.
        EXPECT_EQ(Drawn(), c.goesOn ? next : changed);
    }
}

TEST_F(FilesTest, TheCommandLineNamesTheFileToOpen) {
    WriteBytes(PathOf("my level.lvl"), LevelBytes(PairBoard(), "1", "\r\n"));
    // The path holds a space, so without quotes the first argument would end at "my".
    const std::string line = "\"" + PathOf("my level.lvl") + "\"";
    Start(line.c_str());
    EXPECT_EQ(Drawn(), PairBoard());
    EXPECT_EQ(Title(), "my level.lvl - Zunt Level Editor");
}

TEST_F(FilesTest, AFileAfterTheEndOfTheOptionsOpensWhateverItsName) {
    WriteBytes(PathOf("-my level.lvl"), LevelBytes(PairBoard(), "1", "\r\n"));
    // The arguments arrive already split, so the space in the name needs no quotes here.
    StartWithArguments({"--", PathOf("-my level.lvl")});
    EXPECT_EQ(Drawn(), PairBoard());
    EXPECT_EQ(Title(), "-my level.lvl - Zunt Level Editor");
}

TEST_F(FilesTest, ACommandLineFileThatDoesNotExistIsANewLevelSavedThere) {
    const std::string path = PathOf("fresh.lvl");
    Start(path.c_str());
    EXPECT_EQ(Drawn(), Room({}));
    EXPECT_EQ(Title(), "fresh.lvl - Zunt Level Editor");
    ASSERT_TRUE(WaitForAnswer());
    m_boxAnswers = {IDYES};
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(m_fileAnswers.empty());
    // The save went straight to the path from the command line. A file box would have found no
    // queued path and counted as cancelled, leaving no file to read.
    EXPECT_EQ(ReadBytes(path), LevelBytes(Room({}), "0", "\r\n"));
}

// Leading blanks are skipped. A quoted word runs to the next quote, or to the end of the line if
// there is none, and what follows it is ignored.
TEST(FirstArgumentTest, TakesTheFirstWordOrTheQuotedOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"a.lvl", "a.lvl"},
        {"a.lvl b.lvl", "a.lvl"},
        {"  a.lvl", "a.lvl"},
        {"\"my level.lvl\" b", "my level.lvl"},
        {"\"unclosed quote", "unclosed quote"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(FirstArgument(line), expected) << "[" << line << "]";
}

// A lone "-" is a file name, and after "--" so is everything, even "--help" or a second "--",
// which then makes one file too many. Help wins over a file named before it and clears it, and
// "--version" is acted on before the bad option after it is looked at.
TEST(EditCommandLineTest, TakesOneFileAndOptionsOnlyBeforeTheEnd) {
    using A = CEditCommandLine::Action;
    const struct {
        std::vector<const char*> args;
        A action;
        const char* file;
    } cases[] = {
        {{}, A::EDIT, ""},
        {{"a.lvl"}, A::EDIT, "a.lvl"},
        {{"-"}, A::EDIT, "-"},
        {{"--", "-a.lvl"}, A::EDIT, "-a.lvl"},
        {{"--", "--help"}, A::EDIT, "--help"},
        {{"a.lvl", "--help"}, A::HELP, ""},
        {{"--version", "--bogus"}, A::VERSION, ""},
        {{"-x"}, A::USAGE_ERROR, ""},
        {{"a.lvl", "b.lvl"}, A::USAGE_ERROR, ""},
        {{"--", "a.lvl", "--"}, A::USAGE_ERROR, ""},
        {{""}, A::USAGE_ERROR, ""},
    };
    for (const auto& c : cases) {
        // The first entry stands for the program name. No null closes the list, so the parser has
        // to stop at the count.
        std::vector<const char*> argv = {"zunt-edit"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const CEditCommandLine cmd = ParseEditCommandLine(int(argv.size()), argv.data());
        std::string shown;
        for (const char* arg : c.args)
            shown += std::string(" [") + arg + "]";
        EXPECT_EQ(cmd.m_nAction, c.action) << shown;
        EXPECT_EQ(cmd.m_strFile, c.file) << shown;
    }
}

// The level files of the folder go by number (level9, level10), not by
// name; other files are not levels; unsaved changes are asked about first.
// The folder's name is outside any one code page.
TEST_F(FilesTest, PreviousAndNextLevelFileGoByNumber) {
    Start();
    const std::filesystem::path folder =
        m_folder.Path() / std::filesystem::u8path(u8"Игра 游戏 🧩");
    std::filesystem::create_directory(folder);
    // Hides the fixture's PathOf within this test. It returns UTF-8, so the folder's name survives
    // where a narrow code page could not hold it.
    const auto PathOf = [&folder](const char* name) { return (folder / name).u8string(); };
    for (const char* name : {"level1.lvl", "level2.lvl", "level9.lvl", "level10.lvl"})
        WriteBytes(folder / name, LevelBytes(PairBoard(), "1", "\r\n"));
    // By number this would come between level2 and level9, so the first step below shows that it
    // is passed over.
    WriteBytes(folder / "level3.txt", "not a level");
    ASSERT_TRUE(View().OpenFile(PathOf("level2.lvl")));
    // By name level10 would come right after level1; by number it is last. The repeated names are
    // the two ends, where a further step stays on the same file.
    const struct {
        UINT nCommand;
        const char* expected;
    } steps[] = {
        {ID_FILE_NEXT_LEVEL, "level9.lvl"},     {ID_FILE_NEXT_LEVEL, "level10.lvl"},
        {ID_FILE_NEXT_LEVEL, "level10.lvl"},    {ID_FILE_PREVIOUS_LEVEL, "level9.lvl"},
        {ID_FILE_PREVIOUS_LEVEL, "level2.lvl"}, {ID_FILE_PREVIOUS_LEVEL, "level1.lvl"},
        {ID_FILE_PREVIOUS_LEVEL, "level1.lvl"},
    };
    for (const auto& step : steps) {
        Command(step.nCommand);
        EXPECT_EQ(View().m_doc.m_strPath, PathOf(step.expected));
    }
    EXPECT_TRUE(m_boxes.empty());

    pt::SendKey(&View(), 'X');
    // The drawn stone makes the next step ask. Cancel keeps level1 open, and the No further down
    // lets the same step go on to level2.
    m_boxAnswers.push_back(IDCANCEL);
    pt::SendKey(&View(), VK_NEXT, "", false, false, true); // Ctrl+PgDn
    EXPECT_EQ(m_boxes.size(), 1u) << "asked about the change";
    EXPECT_EQ(View().m_doc.m_strPath, PathOf("level1.lvl")) << "cancelled: stays";
    m_boxAnswers.push_back(IDNO);
    Command(ID_FILE_NEXT_LEVEL);
    EXPECT_EQ(View().m_doc.m_strPath, PathOf("level2.lvl"));
    EXPECT_EQ(Drawn(), PairBoard());
}

} // namespace
} // namespace edittest
