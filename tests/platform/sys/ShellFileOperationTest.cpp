#include "platform/afx.h"
#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxwalkbound_p.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/failpoints.h"
#include "platform/test/deepfolder.h"
#include "platform/test/driveroot.h"
#include "platform/test/filecontent.h"
#include "platform/test/fuseplace.h"
#include "platform/test/testvariable.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Files under the drive root by their path below it ("A/Data/x.dat"); "/" marks a folder.
using Tree = std::map<std::string, std::string>;
const char kFolder[] = "/";

fs::path Native(const std::string& relative)
{
    return fs::path(AfxTestDriveRoot()) / relative;
}

void Make(const Tree& tree)
{
    for (const auto& [relative, content] : tree) {
        if (content == kFolder) {
            fs::create_directories(Native(relative));
        } else {
            fs::create_directories(Native(relative).parent_path());
            std::ofstream(Native(relative), std::ios::binary) << content;
        }
    }
}

std::string Read(const std::string& relative)
{
    return AfxTestFileContent(Native(relative));
}

// "C:\A\Data" twice NUL-terminated, as the callers build it.
std::string List(std::initializer_list<const char*> paths)
{
    std::string list;
    for (const char* path : paths)
        list += std::string(path) + '\0';
    return list + '\0';
}

int Operate(UINT wFunc, const std::string& from, const std::string& to, FILEOP_FLAGS fFlags, BOOL* pbAborted = nullptr)
{
    SHFILEOPSTRUCTA op {};
    op.wFunc = wFunc;
    op.pFrom = from.c_str();
    op.pTo = to.empty() ? NULL : to.c_str();
    op.fFlags = fFlags;
    int nResult = SHFileOperationA(&op);
    if (pbAborted)
        *pbAborted = op.fAnyOperationsAborted;
    return nResult;
}

// One operation of the shell from pszFrom onto "C:\B" (a deletion onto nothing), or a copy into a
// new folder there.
int OperateOntoB(UINT wFunc, const char* pszFrom, FILEOP_FLAGS fFlags, bool bIntoNewFolder, BOOL* pbAborted = nullptr)
{
    const std::string from = List({pszFrom}), to = wFunc == FO_DELETE ? std::string() : List({"C:\\B"});
    SHFILEOPSTRUCTA op {};
    op.wFunc = wFunc;
    op.pFrom = from.c_str();
    op.pTo = to.empty() ? nullptr : to.c_str();
    op.fFlags = fFlags;
    const int nResult = bIntoNewFolder ? AfxShellCopyIntoNewFolder(&op) : SHFileOperationA(&op);
    if (pbAborted)
        *pbAborted = op.fAnyOperationsAborted;
    return nResult;
}

// Records every prompt and message box and answers prompts from a list.
class ScriptedShellUi {
public:
    explicit ScriptedShellUi(std::vector<int> answers = {}) : m_answers(std::move(answers))
    {
        AfxSetModalHook([this](const AfxModalRequest& request, AfxModalAnswer& answer) {
            m_requests.push_back(request);
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible())
                    m_shownTitles.push_back(AfxUtf8ToCp1252(widget->windowTitle().toStdString()));
            answer.nResult = m_answers.empty() ? IDOK : m_answers.front();
            if (!m_answers.empty())
                m_answers.erase(m_answers.begin());
            return true;
        });
    }
    ~ScriptedShellUi() { AfxSetModalHook(nullptr); }

    std::vector<AfxModalRequest> m_requests;
    std::vector<std::string> m_shownTitles;

private:
    std::vector<int> m_answers;
};

const FILEOP_FLAGS kQuiet = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;

struct OperationCase {
    const char* pszName;
    Tree before;
    UINT wFunc;
    std::string from;
    std::string to;
    int nResult;
    Tree after;                        // files that must then be there with this content
    std::vector<std::string> absent;   // paths that must then be missing
};

class ShellFileOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(ShellFileOperation, FollowsTheShellsRules)
{
    const OperationCase& c = GetParam();
    Make(c.before);
    EXPECT_EQ(Operate(c.wFunc, c.from, c.to, kQuiet), c.nResult);
    for (const auto& [relative, content] : c.after) {
        if (content == kFolder)
            EXPECT_TRUE(fs::is_directory(Native(relative))) << relative;
        else
            EXPECT_EQ(Read(relative), content) << relative;
    }
    for (const std::string& relative : c.absent)
        EXPECT_FALSE(fs::exists(Native(relative))) << relative;
}

const Tree kSource = {{"A/Data/x.dat", "neu"}, {"A/Data/sub/y.dat", "y"}, {"A/Data/notiz.txt", "n"},
                      {"A/Data/.~x.dat.Ab12Cd.zsave", "halb"}};

INSTANTIATE_TEST_SUITE_P(Table, ShellFileOperation, ::testing::Values(
    OperationCase{"folder_into_existing_folder_merges", [] { Tree t = kSource; t["B/Data/x.dat"] = "alt"; t["B/Data/z.dat"] = "bleibt"; return t; }(),
                  FO_COPY, List({"C:\\A\\Data"}), List({"C:\\B"}), 0,
                  {{"B/Data/x.dat", "neu"}, {"B/Data/sub/y.dat", "y"}, {"B/Data/z.dat", "bleibt"}, {"A/Data/x.dat", "neu"}},
                  {"B/Data/.~x.dat.Ab12Cd.zsave", "B/x.dat"}},
    OperationCase{"folder_to_missing_target_becomes_it", kSource, FO_COPY, List({"C:\\A\\Data"}), List({"C:\\Sicherung\\Neu"}), 0,
                  {{"Sicherung/Neu/x.dat", "neu"}, {"Sicherung/Neu/sub/y.dat", "y"}}, {"Sicherung/Neu/Data"}},
    OperationCase{"names_without_regard_to_case", kSource, FO_COPY, List({"c:\\a\\DATA\\X.DAT"}), List({"C:\\A\\data\\sub"}), 0,
                  {{"A/Data/sub/x.dat", "neu"}}, {}},
    OperationCase{"wildcard_in_the_last_component", kSource, FO_COPY, List({"C:\\A\\Data\\*.dat"}), List({"C:\\B"}), 0,
                  {{"B/x.dat", "neu"}}, {"B/notiz.txt", "B/sub", "B/.~x.dat.Ab12Cd.zsave"}},
    OperationCase{"several_sources_into_a_new_folder", kSource, FO_COPY, List({"C:\\A\\Data\\x.dat", "C:\\A\\Data\\notiz.txt"}), List({"C:\\B"}), 0,
                  {{"B/x.dat", "neu"}, {"B/notiz.txt", "n"}}, {}},
    OperationCase{"missing_source_copies_nothing", kSource, FO_COPY, List({"C:\\A\\Data\\x.dat", "C:\\A\\fehlt.dat"}), List({"C:\\B"}),
                  int(ERROR_FILE_NOT_FOUND), {}, {"B"}},
    OperationCase{"copy_into_own_subfolder_refused", kSource, FO_COPY, List({"C:\\A\\Data"}), List({"C:\\A\\Data\\sub"}),
                  DE_DESTSUBTREE, {}, {"A/Data/sub/Data"}},
    OperationCase{"delete_is_recursive", kSource, FO_DELETE, List({"C:\\A\\Data"}), "", 0, {{"A", kFolder}}, {"A/Data"}},
    OperationCase{"delete_wildcard", kSource, FO_DELETE, List({"C:\\A\\Data\\*.dat"}), "", 0, {{"A/Data/notiz.txt", "n"}}, {"A/Data/x.dat"}},
    OperationCase{"delete_missing", kSource, FO_DELETE, List({"C:\\A\\Data\\fehlt.dat"}), "", int(ERROR_FILE_NOT_FOUND), {{"A/Data/x.dat", "neu"}}, {}},
    OperationCase{"rename_in_its_folder", kSource, FO_RENAME, List({"C:\\A\\Data\\x.dat"}), List({"C:\\A\\Data\\w.dat"}), 0,
                  {{"A/Data/w.dat", "neu"}}, {"A/Data/x.dat"}},
    OperationCase{"rename_onto_existing_refused", kSource, FO_RENAME, List({"C:\\A\\Data\\x.dat"}), List({"C:\\A\\Data\\notiz.txt"}),
                  int(ERROR_ALREADY_EXISTS), {{"A/Data/x.dat", "neu"}, {"A/Data/notiz.txt", "n"}}, {}},
    OperationCase{"move_folder", kSource, FO_MOVE, List({"C:\\A\\Data"}), List({"C:\\B"}), 0, {{"B/x.dat", "neu"}}, {"A/Data"}}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.pszName); });

// "C:\A\Data\*" copied into a fresh "C:\B", by the shell's copy or as a copy into a new folder.
int CopyDataIntoAFreshFolder(bool bIntoNewFolder, FILEOP_FLAGS fFlags = FOF_SILENT | FOF_NOCONFIRMATION)
{
    fs::remove_all(Native("B"));
    fs::create_directory(Native("B"));
    const std::string from = List({"C:\\A\\Data\\*"}), to = List({"C:\\B"});
    SHFILEOPSTRUCTA op {};
    op.wFunc = FO_COPY;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = fFlags;
    return bIntoNewFolder ? AfxShellCopyIntoNewFolder(&op) : SHFileOperationA(&op);
}

// A FIFO in a folder that is copied would keep the copy waiting for a writer: it is a file that
// cannot be read, and the copy fails with its message.
TEST(ShellFileOperation, AFifoInACopiedFolderFailsTheCopyWithoutWaiting)
{
    Make({{"A/Data/x.dat", "neu"}});
    ASSERT_EQ(mkfifo(Native("A/Data/Mwst.dat").c_str(), 0644), 0);
    ScriptedShellUi ui;
    alarm(20); // a copy that waits ends the test process
    EXPECT_NE(Operate(FO_COPY, List({"C:\\A\\Data"}), List({"C:\\B"}), FOF_SILENT | FOF_NOCONFIRMATION), 0);
    alarm(0);
    ASSERT_EQ(ui.m_requests.size(), 1u);
    EXPECT_EQ(ui.m_requests[0].strText, CString("\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
                                                "Der Zugriff auf C:\\A\\Data\\Mwst.dat wurde verweigert."));
    EXPECT_FALSE(fs::exists(Native("B/Data/Mwst.dat")));
}

// A link to a folder is never walked into (a link to the root would copy the whole system): the copy
// fails with its message and takes nothing from the link's target; a link to a file is copied as
// the file.
TEST(ShellFileOperation, ALinkToAFolderFailsTheCopyAndIsNeverFollowed)
{
    Make({{"A/Data/Mwst.dat", "neu"}, {"Fremd/Kopf.h", "fremd"}, {"Fremd/sub/Tiefer.h", "fremd"}});
    fs::create_symlink(Native("A/Data/Mwst.dat"), Native("A/Data/Logo.dat"));
    fs::create_symlink(Native("Fremd"), Native("A/Data/RechnungenVerwalten"));
    for (bool bIntoNewFolder : {false, true}) {
        ScriptedShellUi ui;
        EXPECT_NE(CopyDataIntoAFreshFolder(bIntoNewFolder), 0);
        ASSERT_EQ(ui.m_requests.size(), 1u);
        EXPECT_EQ(ui.m_requests[0].strText, CString("\"C:\\A\\Data\\RechnungenVerwalten\" kann nicht kopiert werden.\n"
                                                    "Der Zugriff auf C:\\A\\Data\\RechnungenVerwalten wurde verweigert."));
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("B/RechnungenVerwalten"))));
        EXPECT_EQ(Read("B/Mwst.dat"), "neu");
        EXPECT_FALSE(fs::is_symlink(Native("B/Logo.dat")));
        EXPECT_EQ(Read("B/Logo.dat"), "neu");
    }
}

// One shell operation on the folder "A/Data" (which holds a file and the folder
// RechnungenVerwalten) while the failure point filter takes some of its steps.
struct FailingCase {
    const char* pszName;
    UINT wFunc;
    bool bIntoNewFolder;
    const char* pszFrom;
    AfxFailPointFilter failing;   // every step it takes fails
    const char* pszMessage;
    std::vector<std::string> absent; // what must not be there afterwards
};

class ShellFileOperationFailing : public ::testing::TestWithParam<FailingCase> {};

// A folder whose listing fails (a damaged stick, a disk's read error) is no empty folder: the
// operation fails naming it, and takes nothing for what that folder holds. A close that fails is a
// failed write, as a network or FUSE file system reports its write errors there. The source is
// whole either way.
TEST_P(ShellFileOperationFailing, FailsWithItsMessageAndLeavesTheSourceWhole)
{
    const FailingCase& c = GetParam();
    Make({{"A/Data/Mwst.dat", "19"}, {"A/Data/RechnungenVerwalten/R1.dat", "r1"}, {"B", kFolder}});
    ScriptedShellUi ui;
    AfxArmFailPoints(1, EIO, true, c.failing);
    BOOL bAborted = TRUE;
    const int nResult = OperateOntoB(c.wFunc, c.pszFrom, FOF_SILENT | FOF_NOCONFIRMATION, c.bIntoNewFolder, &bAborted);
    AfxArmFailPoints(0, 0, false);
    EXPECT_EQ(nResult, int(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(bAborted);
    ASSERT_EQ(ui.m_requests.size(), 1u);
    EXPECT_EQ(ui.m_requests[0].strText, CString(c.pszMessage));
    EXPECT_EQ(Read("A/Data/Mwst.dat"), "19");
    EXPECT_EQ(Read("A/Data/RechnungenVerwalten/R1.dat"), "r1");
    for (const std::string& relative : c.absent)
        EXPECT_FALSE(fs::exists(Native(relative))) << relative;
}

INSTANTIATE_TEST_SUITE_P(Table, ShellFileOperationFailing, ::testing::Values(
    FailingCase{"copy_of_an_unlistable_folders_content", FO_COPY, true, "C:\\A\\Data\\*", {"list", "Data"},
                "Der Ordner \"C:\\A\\Data\" kann nicht gelesen werden.\n"
                "Beim Zugriff auf C:\\A\\Data wurde ein Hardware-E/A-Fehler gemeldet.",
                {"B/Mwst.dat", "B/RechnungenVerwalten"}},
    FailingCase{"copy_of_a_folder_holding_an_unlistable_one", FO_COPY, false, "C:\\A\\Data", {"list", "RechnungenVerwalten"},
                "Der Ordner \"C:\\A\\Data\\RechnungenVerwalten\" kann nicht gelesen werden.\n"
                "Beim Zugriff auf C:\\A\\Data\\RechnungenVerwalten wurde ein Hardware-E/A-Fehler gemeldet.",
                {"B/Data/RechnungenVerwalten/R1.dat"}},
    FailingCase{"copy_into_a_new_folder_holding_an_unlistable_one", FO_COPY, true, "C:\\A\\Data\\*",
                {"list", "RechnungenVerwalten"},
                "Der Ordner \"C:\\A\\Data\\RechnungenVerwalten\" kann nicht gelesen werden.\n"
                "Beim Zugriff auf C:\\A\\Data\\RechnungenVerwalten wurde ein Hardware-E/A-Fehler gemeldet.",
                {"B/RechnungenVerwalten/R1.dat"}},
    FailingCase{"delete_in_an_unlistable_folder", FO_DELETE, false, "C:\\A\\Data\\*", {"list", "Data"},
                "Der Ordner \"C:\\A\\Data\" kann nicht gelesen werden.\n"
                "Beim Zugriff auf C:\\A\\Data wurde ein Hardware-E/A-Fehler gemeldet.",
                {}},
    FailingCase{"copy_into_a_new_folder_whose_closes_fail", FO_COPY, true, "C:\\A\\Data\\*", {"close"},
                "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
                "Beim Zugriff auf C:\\B\\Mwst.dat wurde ein Hardware-E/A-Fehler gemeldet.",
                {"B/Mwst.dat", "B/RechnungenVerwalten/R1.dat"}},
    FailingCase{"copy_whose_closes_fail", FO_COPY, false, "C:\\A\\Data", {"close"},
                "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
                "Beim Zugriff auf C:\\B\\Data\\Mwst.dat wurde ein Hardware-E/A-Fehler gemeldet.",
                {"B/Data/Mwst.dat"}}),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.pszName); });

// Runs the operations of its life as an account that the test's files deny what their bits deny: root
// as another account, any other as itself.
class UnderFileBits {
public:
    UnderFileBits() : m_bAsRoot(geteuid() == 0)
    {
        fs::permissions(AfxTestDriveRoot(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (m_bAsRoot) {
            EXPECT_EQ(seteuid(kOtherAccount), 0);
        }
    }
    ~UnderFileBits()
    {
        if (m_bAsRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

    static constexpr uid_t kOtherAccount = 12345;

private:
    bool m_bAsRoot;
};

// A folder nobody but root may change.
void Seal(const std::string& relative)
{
    fs::permissions(Native(relative), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                                          | fs::perms::others_read | fs::perms::others_exec);
}

// Why a copy, a move or a delete failed, as the system told it: the message names the file with its
// folder and, under it, the reason, about the file the failing step met it on.
struct ReasonCase {
    const char* pszName;
    UINT wFunc;
    bool bIntoNewFolder;
    const char* pszFrom;
    AfxFailPointFilter failing; // with a step: each it takes fails with nErrno
    int nErrno;
    void (*arrange)();          // what else is there before
    bool bDenied;               // run as an account that the files deny what their bits deny
    const char* pszVanishing;   // removed when the replace prompt asks for it (with confirmation only)
    const char* pszMessage;
};

void PrintTo(const ReasonCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ShellFileOperationReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ShellFileOperationReason, NamesTheFileWithItsFolderAndTheSystemsReason)
{
    const ReasonCase& c = GetParam();
    Make({{"A/Data/Mwst.dat", "19"}, {"A/Data/RechnungenVerwalten/R1.dat", "r1"}, {"B", kFolder}});
    if (c.pszVanishing)
        Make({{"B/Data/Mwst.dat", "alt"}});
    if (c.arrange)
        c.arrange();
    std::vector<CString> messages;
    AfxSetModalHook([&](const AfxModalRequest& request, AfxModalAnswer& answer) {
        if (request.kind == AfxModalKind::ShellPrompt && c.pszVanishing)
            fs::remove(Native(c.pszVanishing));
        else if (request.kind != AfxModalKind::ShellPrompt)
            messages.push_back(request.strText);
        answer.nResult = request.kind == AfxModalKind::ShellPrompt ? IDYES : IDOK;
        return true;
    });
    if (c.failing.pszStep)
        AfxArmFailPoints(1, c.nErrno, true, c.failing);
    std::optional<UnderFileBits> bits;
    if (c.bDenied)
        bits.emplace();
    const int nResult = OperateOntoB(c.wFunc, c.pszFrom, FOF_SILENT | (c.pszVanishing ? 0 : FOF_NOCONFIRMATION), c.bIntoNewFolder);
    bits.reset();
    AfxArmFailPoints(0, 0, false);
    AfxSetModalHook(nullptr);
    for (const char* pszFolder : {"A/Data", "B"})
        fs::permissions(Native(pszFolder), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_NE(nResult, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], CString(c.pszMessage));
}

// A file that opens but whose read fails with an I/O error: a link to the process's memory, whose
// first page is never mapped.
void PutUnreadable(const std::string& relative)
{
    fs::remove(Native(relative));
    fs::create_symlink("/proc/self/mem", Native(relative));
}

void PutDatabase()
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Native("A/Data/Orvada.mdb").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (a INTEGER PRIMARY KEY); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

INSTANTIATE_TEST_SUITE_P(Table, ShellFileOperationReason, ::testing::Values(
    ReasonCase{"copy_onto_a_full_disk", FO_COPY, false, "C:\\A\\Data", {"write"}, ENOSPC, nullptr, false, nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
               "Datenträger voll beim Zugriff auf C:\\B\\Data\\Mwst.dat."},
    ReasonCase{"copy_whose_writes_fail", FO_COPY, false, "C:\\A\\Data", {"write"}, EIO, nullptr, false, nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
               "Beim Zugriff auf C:\\B\\Data\\Mwst.dat wurde ein Hardware-E/A-Fehler gemeldet."},
    ReasonCase{"copy_into_a_new_folder_on_a_disk_full_at_the_close", FO_COPY, true, "C:\\A\\Data\\*", {"close"}, ENOSPC, nullptr, false,
               nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
               "Datenträger voll beim Zugriff auf C:\\B\\Mwst.dat."},
    ReasonCase{"copy_into_a_new_folder_on_a_disk_full_at_the_flush", FO_COPY, true, "C:\\A\\Data\\*", {"flush"}, ENOSPC, nullptr, false,
               nullptr,
               "\"C:\\B\" kann nicht kopiert werden.\n"
               "Datenträger voll beim Zugriff auf C:\\B."},
    ReasonCase{"copy_of_a_database_onto_a_full_disk", FO_COPY, false, "C:\\A\\Data\\Orvada.mdb", {"database-write"}, ENOSPC,
               PutDatabase, false, nullptr,
               "\"C:\\A\\Data\\Orvada.mdb\" kann nicht kopiert werden.\n"
               "Datenträger voll beim Zugriff auf C:\\B\\Orvada.mdb."},
    ReasonCase{"copy_of_a_file_whose_read_fails", FO_COPY, false, "C:\\A\\Data", {}, 0, [] { PutUnreadable("A/Data/Mwst.dat"); },
               false, nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
               "Beim Zugriff auf C:\\A\\Data\\Mwst.dat wurde ein Hardware-E/A-Fehler gemeldet."},
    ReasonCase{"copy_of_a_file_that_vanished", FO_COPY, false, "C:\\A\\Data", {}, 0, nullptr, false, "A/Data/Mwst.dat",
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
               "C:\\A\\Data\\Mwst.dat wurde nicht gefunden."},
    ReasonCase{"copy_into_a_folder_that_denies_it", FO_COPY, false, "C:\\A\\Data", {}, 0, [] { Seal("B"); }, true, nullptr,
               "\"C:\\B\\Data\" kann nicht erstellt werden.\n"
               "Der Zugriff auf C:\\B\\Data wurde verweigert."},
    ReasonCase{"move_onto_a_full_disk", FO_MOVE, false, "C:\\A\\Data", {"write"}, ENOSPC, [] { Make({{"B/Data", kFolder}}); },
               false, nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht verschoben werden.\n"
               "Datenträger voll beim Zugriff auf C:\\B\\Data\\Mwst.dat."},
    ReasonCase{"move_of_a_file_that_vanished", FO_MOVE, false, "C:\\A\\Data", {}, 0, nullptr, false, "A/Data/Mwst.dat",
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht verschoben werden.\n"
               "C:\\A\\Data\\Mwst.dat wurde nicht gefunden."},
    ReasonCase{"move_from_a_folder_that_keeps_it", FO_MOVE, false, "C:\\A\\Data\\Mwst.dat", {}, 0,
               [] { fs::permissions(Native("B"), fs::perms::all); Seal("A/Data"); }, true, nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht verschoben werden.\n"
               "Der Zugriff auf C:\\A\\Data\\Mwst.dat wurde verweigert."},
    ReasonCase{"delete_in_a_folder_that_keeps_it", FO_DELETE, false, "C:\\A\\Data\\Mwst.dat", {}, 0, [] { Seal("A/Data"); }, true, nullptr,
               "\"C:\\A\\Data\\Mwst.dat\" kann nicht gelöscht werden.\n"
               "Der Zugriff auf C:\\A\\Data\\Mwst.dat wurde verweigert."},
    ReasonCase{"delete_in_a_folder_whose_listing_fails", FO_DELETE, false, "C:\\A\\Data\\*", {"list", "Data"}, EIO, nullptr, false, nullptr,
               "Der Ordner \"C:\\A\\Data\" kann nicht gelesen werden.\n"
               "Beim Zugriff auf C:\\A\\Data wurde ein Hardware-E/A-Fehler gemeldet."},
    ReasonCase{"delete_of_a_file_gone", FO_DELETE, false, "C:\\A\\Data\\Weg.dat", {}, 0, nullptr, false, nullptr,
               "\"C:\\A\\Data\\Weg.dat\" kann nicht gefunden werden."}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.pszName); });

// A copy walks no deeper than the layer's walks (256 levels below where it began) nor further than
// a path can name: beyond, it fails naming the entry it stopped at, whatever the stack could hold.
struct WalkBoundCase {
    const char* pszName;
    int nLevels;           // a chain of folders below A/Data, "Ende.txt" in its last
    size_t nameLength;     // of each of its names; 0: their levels
    const char* pszMessage; // "%s": the first entry beyond the bound; nullptr: copied whole
};

// The path the message names: the first entry of the chain deeper than 256 levels or whose
// path on disk is longer than the system names.
CString FirstEntryBeyondTheBound(const WalkBoundCase& c)
{
    std::string windowsPath = "C:\\A\\Data";
    size_t nativeLength = Native("A/Data").string().size();
    for (int level = 1; level <= c.nLevels + 1; ++level) {
        const std::string name = level > c.nLevels ? "Ende.txt" : c.nameLength ? std::string(c.nameLength, 'x') : std::to_string(level);
        windowsPath += "\\" + name;
        nativeLength += 1 + name.size();
        if (level > kAfxDeepestWalk || nativeLength >= PATH_MAX)
            break;
    }
    CString text;
    text.Format(c.pszMessage, windowsPath.c_str());
    return text;
}

class ShellFileOperationWalkBound : public ::testing::TestWithParam<WalkBoundCase> {};

TEST_P(ShellFileOperationWalkBound, CopiesWithinTheBoundAndFailsBeyondIt)
{
    const WalkBoundCase& c = GetParam();
    ASSERT_TRUE(AfxTestMakeFolderChain(Native("A/Data").string(), c.nLevels, c.nameLength));
    for (bool bIntoNewFolder : {false, true}) {
        ScriptedShellUi ui;
        const int nResult = CopyDataIntoAFreshFolder(bIntoNewFolder);
        EXPECT_EQ(nResult, c.pszMessage ? DE_PATHTOODEEP : 0);
        ASSERT_EQ(ui.m_requests.size(), c.pszMessage ? 1u : 0u);
        if (c.pszMessage) {
            EXPECT_EQ(ui.m_requests[0].strText, FirstEntryBeyondTheBound(c));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ShellFileOperationWalkBound, ::testing::Values(
    WalkBoundCase{"a_file_256_levels_down", 255, 0, nullptr},
    WalkBoundCase{"a_file_257_levels_down", 256, 0, "\"%s\" liegt zu tief in Unterordnern und kann nicht kopiert werden."},
    WalkBoundCase{"a_folder_300_levels_deep", 300, 0, "\"%s\" liegt zu tief in Unterordnern und kann nicht kopiert werden."},
    WalkBoundCase{"a_path_longer_than_the_system_names", 25, 200, "Der Pfad zu \"%s\" ist zu lang, um kopiert zu werden."}),
    [](const ::testing::TestParamInfo<WalkBoundCase>& info) { return std::string(info.param.pszName); });

// What a copy makes is the user's new file, a database too: with the bits the umask gives, not
// those of its source (which another account sharing the place may not read).
TEST(ShellFileOperation, EveryFileACopyMakesGetsTheModeOfTheUmask)
{
    Make({{"A/Data/Mwst.dat", "19"}, {"A/Data/RechnungenVerwalten/R1.dat", "r1"}});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Native("A/Data/Orvada.mdb").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (a INTEGER PRIMARY KEY);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    for (const char* relative : {"A/Data/Mwst.dat", "A/Data/RechnungenVerwalten/R1.dat", "A/Data/Orvada.mdb"})
        fs::permissions(Native(relative), fs::perms::owner_read | fs::perms::owner_write);
    const mode_t saved = ::umask(002);
    for (bool bIntoNewFolder : {false, true}) {
        EXPECT_EQ(CopyDataIntoAFreshFolder(bIntoNewFolder, kQuiet), 0);
        for (const char* relative : {"B/Mwst.dat", "B/RechnungenVerwalten/R1.dat", "B/Orvada.mdb"}) {
            struct stat st {};
            ASSERT_EQ(::stat(Native(relative).c_str(), &st), 0) << relative;
            EXPECT_EQ(st.st_mode & 07777, 0664u) << relative << (bIntoNewFolder ? " in a new folder" : "");
        }
    }
    ::umask(saved);
}

// A link another account made (root gives it to uid 12345 here) is never followed by a copy, the
// folders it makes or a deletion, nor a link to another account's file: the operation fails with its message, the files
// the links reach stay as they were, and the links stay links.
TEST(ShellFileOperation, FollowsNoLinkOfAnotherAccount)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's link here";
    const struct {
        const char* pszCase;
        UINT wFunc;
        std::string from, to;
        const char* pszMessage;
    } cases[] = {
        {"a copy onto another account's link", FO_COPY, List({"C:\\A\\Data\\Mwst.dat"}), List({"C:\\B"}),
         "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\nDer Zugriff auf C:\\B\\Mwst.dat wurde verweigert."},
        {"a copy of another account's link", FO_COPY, List({"C:\\A\\Data\\Logo.dat"}), List({"C:\\Neu"}),
         "\"C:\\A\\Data\\Logo.dat\" kann nicht kopiert werden.\nDer Zugriff auf C:\\A\\Data\\Logo.dat wurde verweigert."},
        {"a copy of the user's link to another account's file", FO_COPY, List({"C:\\A\\Data\\Eigen.dat"}), List({"C:\\Neu"}),
         "\"C:\\A\\Data\\Eigen.dat\" kann nicht kopiert werden.\nDer Zugriff auf C:\\A\\Data\\Eigen.dat wurde verweigert."},
        {"a copy through another account's folder link", FO_COPY, List({"C:\\A\\Verweis\\Geheim.dat"}), List({"C:\\Neu"}),
         "\"C:\\A\\Verweis\\Geheim.dat\" kann nicht kopiert werden.\nDer Zugriff auf C:\\A\\Verweis\\Geheim.dat wurde verweigert."},
        {"a deletion through another account's folder link", FO_DELETE, List({"C:\\A\\Verweis\\Geheim.dat"}), "",
         "\"C:\\A\\Verweis\\Geheim.dat\" kann nicht gelöscht werden.\nDer Zugriff auf C:\\A\\Verweis\\Geheim.dat wurde verweigert."},
        {"a copy into a new folder through another account's folder link", FO_COPY, List({"C:\\A\\Data\\Mwst.dat"}),
         List({"C:\\A\\Verweis\\Neu\\Mwst.dat"}),
         "\"C:\\A\\Data\\Mwst.dat\" kann nicht kopiert werden.\nDer Zugriff auf C:\\A\\Verweis\\Neu\\Mwst.dat wurde verweigert."},
    };
    const auto link = [](const char* pszTarget, const char* pszLink, uid_t owner) {
        fs::create_symlink(Native(pszTarget), Native(pszLink));
        ASSERT_EQ(lchown(Native(pszLink).c_str(), owner, gid_t(-1)), 0);
    };
    for (const auto& c : cases) {
        fs::remove_all(Native(""));
        Make({{"A/Data/Mwst.dat", "neu"}, {"Privat/Geheim.dat", "geheim"}, {"B", kFolder}});
        link("Privat/Geheim.dat", "B/Mwst.dat", 12345);
        link("Privat/Geheim.dat", "A/Data/Logo.dat", 12345);
        link("Privat/Geheim.dat", "A/Data/Eigen.dat", geteuid());
        ASSERT_EQ(chown(Native("Privat").c_str(), 12345, gid_t(-1)), 0);
        ASSERT_EQ(chown(Native("Privat/Geheim.dat").c_str(), 12345, gid_t(-1)), 0);
        link("Privat", "A/Verweis", 12345);
        ScriptedShellUi ui;
        EXPECT_EQ(Operate(c.wFunc, c.from, c.to, FOF_SILENT | FOF_NOCONFIRMATION), int(ERROR_ACCESS_DENIED)) << c.pszCase;
        ASSERT_EQ(ui.m_requests.size(), 1u) << c.pszCase;
        EXPECT_EQ(ui.m_requests[0].strText, CString(c.pszMessage)) << c.pszCase;
        EXPECT_EQ(Read("Privat/Geheim.dat"), "geheim") << c.pszCase;
        EXPECT_EQ(std::distance(fs::directory_iterator(Native("Privat")), fs::directory_iterator()), 1) << c.pszCase;
        for (const char* pszLink : {"B/Mwst.dat", "A/Data/Logo.dat", "A/Verweis"})
            EXPECT_TRUE(fs::is_symlink(Native(pszLink))) << c.pszCase << ": " << pszLink;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("Neu")))) << c.pszCase;
    }
}

TEST(ShellFileOperationPrompt, AsksBeforeReplacingAndFollowsTheAnswers)
{
    Make({{"A/1.dat", "neu1"}, {"A/2.dat", "neu2"}, {"A/3.dat", "neu3"}, {"B/1.dat", "alt1"}, {"B/2.dat", "alt2"}, {"B/3.dat", "alt3"}});
    ScriptedShellUi ui({IDNO, IDYESTOALL});
    EXPECT_EQ(Operate(FO_COPY, List({"C:\\A\\*.dat"}), List({"C:\\B"}), FOF_SILENT), 0);
    ASSERT_EQ(ui.m_requests.size(), 2u) << "\"Ja, alle\" asks no more";
    EXPECT_EQ(ui.m_requests[0].kind, AfxModalKind::ShellPrompt);
    EXPECT_GE(ui.m_requests[0].strText.Find("\"1.dat\""), 0);
    std::vector<std::string> contents = {Read("B/1.dat"), Read("B/2.dat"), Read("B/3.dat")};
    EXPECT_EQ(contents, (std::vector<std::string>{"alt1", "neu2", "neu3"}));
}

TEST(ShellFileOperationPrompt, CancelAbortsTheRest)
{
    Make({{"A/1.dat", "neu1"}, {"A/2.dat", "neu2"}, {"B/1.dat", "alt1"}});
    ScriptedShellUi ui({IDCANCEL});
    BOOL bAborted = FALSE;
    EXPECT_EQ(Operate(FO_COPY, List({"C:\\A\\1.dat", "C:\\A\\2.dat"}), List({"C:\\B"}), FOF_SILENT | FOF_NOERRORUI, &bAborted), int(ERROR_CANCELLED));
    EXPECT_TRUE(bAborted);
    EXPECT_EQ(Read("B/1.dat"), "alt1");
    EXPECT_FALSE(fs::exists(Native("B/2.dat")));
}

TEST(ShellFileOperationPrompt, ErrorsShowInABoxUnlessSuppressed)
{
    ScriptedShellUi ui;
    EXPECT_EQ(Operate(FO_DELETE, List({"C:\\fehlt.dat"}), "", FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI), int(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(ui.m_requests.empty());
    EXPECT_EQ(Operate(FO_DELETE, List({"C:\\fehlt.dat"}), "", FOF_SILENT | FOF_NOCONFIRMATION), int(ERROR_FILE_NOT_FOUND));
    ASSERT_EQ(ui.m_requests.size(), 1u);
    EXPECT_EQ(ui.m_requests[0].kind, AfxModalKind::MessageBox);
    EXPECT_GE(ui.m_requests[0].strText.Find("fehlt.dat"), 0);
}

// The error box is a message box of the layer: it breaks its lines at blanks, never after the
// hyphens of a path, and keeps the path on a row that holds it.
TEST(ShellFileOperationPrompt, TheErrorBoxBreaksItsLinesAsAMessageBox)
{
    const std::string path = "C:\\Sicherung-für-Meldungsfenster-und-Umbrüche-mit-einem-langen-Namen\\fehlt.dat";
    CString strRows;
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [&] {
        strRows = AfxTestMessageBoxRows();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    EXPECT_EQ(Operate(FO_DELETE, List({path.c_str()}), "", FOF_SILENT | FOF_NOCONFIRMATION), int(ERROR_FILE_NOT_FOUND));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Fehler beim Kopieren oder Löschen"));
    EXPECT_GE(strRows.Find(path.c_str()), 0) << strRows.GetString();
    EXPECT_LT(strRows.Find("-\n"), 0) << strRows.GetString();
}

TEST(ShellFileOperationPrompt, WithoutSilentAProgressBoxIsUp)
{
    Make({{"A/1.dat", "neu1"}, {"A/2.dat", "neu2"}, {"B/2.dat", "alt2"}});
    ScriptedShellUi ui({IDYES});
    SHFILEOPSTRUCTA op {};
    std::string from = List({"C:\\A\\1.dat", "C:\\A\\2.dat"}), to = List({"C:\\B"});
    op.wFunc = FO_COPY;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = FOF_SIMPLEPROGRESS;
    op.lpszProgressTitle = "Sicherung läuft";
    EXPECT_EQ(SHFileOperationA(&op), 0);
    ASSERT_EQ(ui.m_requests.size(), 1u);
    EXPECT_NE(std::find(ui.m_shownTitles.begin(), ui.m_shownTitles.end(), "Sicherung läuft"), ui.m_shownTitles.end());
}

TEST(ShellFileOperationReplace, AFileHeldOpenIsReplacedByRename)
{
    Make({{"A/Orvada.dat", "neu"}, {"B/Orvada.dat", "alt"}});
    int fd = ::open(Native("B/Orvada.dat").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Operate(FO_COPY, List({"C:\\A\\Orvada.dat"}), List({"C:\\B"}), kQuiet), 0);
    char buffer[8] = {};
    EXPECT_EQ(::read(fd, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "alt") << "the open file was not truncated";
    ::close(fd);
    EXPECT_EQ(Read("B/Orvada.dat"), "neu");
}

TEST(ShellFileOperationReplace, ADatabaseIsCopiedWhileItIsOpen)
{
    Make({{"A/Data", kFolder}, {"B", kFolder}});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Native("A/Data/Orvada.mdb").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT); INSERT INTO t VALUES (1, 'eins');", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Operate(FO_COPY, List({"C:\\A\\Data"}), List({"C:\\B"}), kQuiet), 0);
    sqlite3_close(db);

    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Native("B/Data/Orvada.mdb").c_str(), &copy, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(copy, "SELECT b FROM t WHERE a = 1", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "eins");
    sqlite3_finalize(statement);
    sqlite3_close(copy);
}

// The layer as on a file system whose syncfs does not reach its medium (FUSE).
const char kNoSyncfs[] = "ZENTAVO_NO_SYNCFS";

int CopyIntoNewFolder(const std::string& from, const std::string& to)
{
    SHFILEOPSTRUCTA op {};
    op.wFunc = FO_COPY;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = kQuiet;
    return AfxShellCopyIntoNewFolder(&op);
}

// The failure points a copy of three files in two folders passes: the listing of each folder, a
// write and the close of each file, made under its own name in the new folder, and its flushes.
// Where one flush of the file system reaches the medium, that is one flush at the end; where it
// does not (FUSE), each file is flushed before its close and each folder once its entries are.
// A copy failed at any point fails, and only at the last one, a flush at its end, is every file
// already in place.
struct NewFolderFlushCase {
    const char* pszName;
    bool bWithoutSyncfs;
    long nPoints;
    long nFlushes;
};

class ShellFileOperationIntoNewFolder : public ::testing::TestWithParam<NewFolderFlushCase> {};

TEST_P(ShellFileOperationIntoNewFolder, FlushesAsItsMediumNeedsAndFailsWithAFailedFlush)
{
    const NewFolderFlushCase& c = GetParam();
    std::optional<CTestVariable> withoutSyncfs;
    if (c.bWithoutSyncfs)
        withoutSyncfs.emplace(kNoSyncfs);
    Make({{"A/Data/1.dat", "eins"}, {"A/Data/2.dat", "zwei"}, {"A/Data/sub/3.dat", "drei"}, {"B", kFolder}});
    if (const std::string whyNot = AfxTestWhyOneFlushMissesTheMedium(Native("B").string()); !c.bWithoutSyncfs && !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const std::string from = List({"C:\\A\\Data\\*"}), to = List({"C:\\B"});
    AfxArmFailPoints(1000, EIO, false, {"flush"});
    EXPECT_EQ(CopyIntoNewFolder(from, to), 0);
    EXPECT_EQ(AfxFailPointsPassed(), c.nFlushes);
    for (long n = 1; n <= c.nPoints + 1; ++n) {
        fs::remove_all(Native("B"));
        fs::create_directory(Native("B"));
        AfxArmFailPoints(n, EIO, false);
        const int nResult = CopyIntoNewFolder(from, to);
        AfxArmFailPoints(0, 0, false);
        EXPECT_EQ(nResult != 0, n <= c.nPoints) << "failed at point " << n;
        if (n >= c.nPoints) {
            std::vector<std::string> contents = {Read("B/1.dat"), Read("B/2.dat"), Read("B/sub/3.dat")};
            EXPECT_EQ(contents, (std::vector<std::string>{"eins", "zwei", "drei"})) << "failed at point " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ShellFileOperationIntoNewFolder, ::testing::Values(
    NewFolderFlushCase{"on_a_local_disk", false, 9, 1},
    NewFolderFlushCase{"where_syncfs_does_not_reach_the_medium", true, 13, 5}),
    [](const ::testing::TestParamInfo<NewFolderFlushCase>& info) { return std::string(info.param.pszName); });

// A database copied into a new folder is flushed by the database itself where one flush of the
// file system does not reach the medium, and only there; a failed flush there fails the copy.
TEST(ShellFileOperationIntoNewFolderDatabase, IsFlushedOnItsOwnWhereSyncfsDoesNotReachTheMedium)
{
    Make({{"A/Data", kFolder}});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Native("A/Data/Orvada.mdb").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (a INTEGER PRIMARY KEY);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string from = List({"C:\\A\\Data\\*"}), to = List({"C:\\B"});
    if (const std::string whyNot = AfxTestWhyOneFlushMissesTheMedium(Native("A").string()); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    for (const bool bWithoutSyncfs : {false, true}) {
        std::optional<CTestVariable> withoutSyncfs;
        if (bWithoutSyncfs)
            withoutSyncfs.emplace(kNoSyncfs);
        for (const long nFailAt : {1000L, 1L}) {
            fs::remove_all(Native("B"));
            fs::create_directory(Native("B"));
            AfxArmFailPoints(nFailAt, EIO, false, {"database-flush"});
            const int nResult = CopyIntoNewFolder(from, to);
            const long nFlushes = AfxFailPointsPassed();
            AfxArmFailPoints(0, 0, false);
            EXPECT_EQ(nFlushes > 0, bWithoutSyncfs) << nFlushes << " flushes";
            EXPECT_EQ(nResult != 0, bWithoutSyncfs && nFailAt == 1);
            EXPECT_EQ(fs::exists(Native("B/Orvada.mdb")), nResult == 0);
        }
    }
}

// On a real FUSE place the file system's own kind makes the copy flush each file and folder.
TEST(ShellFileOperationIntoNewFolderOnFuse, FlushesEachFileAndFolder)
{
    Make({{"A/Data/1.dat", "eins"}, {"A/Data/2.dat", "zwei"}, {"A/Data/sub/3.dat", "drei"}});
    const CTestFusePlace place(Native("Stick").string(), Native("B").string());
    if (!place.WhyNot().empty())
        GTEST_SKIP() << place.WhyNot();
    AfxArmFailPoints(1000, EIO, false, {"flush"});
    EXPECT_EQ(CopyIntoNewFolder(List({"C:\\A\\Data\\*"}), List({"C:\\B"})), 0);
    EXPECT_EQ(AfxFailPointsPassed(), 5);
    AfxArmFailPoints(0, 0, false);
    EXPECT_EQ(Read("Stick/sub/3.dat"), "drei");
}

} // namespace
