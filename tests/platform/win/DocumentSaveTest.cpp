// Saving a document with the file commands: what ends up in the file on disk.
#include "DocViewTestSupport.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/driveroot.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Its own resource id, so these registrations are kept apart from the IDR_TESTFRAME entries.
const UINT IDR_SAVEFRAME = 213;

// A single top-level popup. MF_END on "Speichern &unter..." closes its items.
const AFX_MENU_ITEM_RESOURCE kSaveMenu[] = {
    {MF_POPUP | MF_END, 0, "&Datei"},
    {MF_STRING, ID_FILE_OPEN, "Ö&ffnen...\tStrg+O"},
    {MF_STRING, ID_FILE_SAVE, "&Speichern\tStrg+S"},
    {MF_STRING | MF_END, ID_FILE_SAVE_AS, "Speichern &unter..."},
};
// Only open and save get keys, so the test sends Save As as a WM_COMMAND.
const ACCEL kSaveAccel[] = {
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
};
const AFX_STRING_ENTRY kSaveStrings[] = {{IDR_SAVEFRAME, "Rechnung\n\nRechnung\n\n\n"}};

// A document whose Serialize stores these bytes; none, as a program's empty document does.
const char* g_pszStored = "";

class CStoringDoc : public CDocument {
    DECLARE_DYNCREATE(CStoringDoc)
public:
    void Serialize(CArchive& ar) override
    {
        // Writes the bytes directly to the archive's file. When g_pszStored is empty, nothing at
        // all is written.
        if (ar.IsStoring() && *g_pszStored)
            ar.GetFile()->Write(g_pszStored, UINT(std::strlen(g_pszStored)));
    }
};
IMPLEMENT_DYNCREATE(CStoringDoc, CDocument)

class CSaveApp : public CWinApp {
public:
    CSaveApp() : CWinApp("Speicherprogramm") {}
    BOOL InitInstance() override
    {
        // Reuses the plain CFrameWnd and the shared CTestView, so only the document differs from
        // the shared program.
        AddDocTemplate(new CSingleDocTemplate(IDR_SAVEFRAME, RUNTIME_CLASS(CStoringDoc), RUNTIME_CLASS(CFrameWnd),
                                              RUNTIME_CLASS(CTestView)));
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        return ProcessShellCommand(cmdInfo);
    }

protected:
    DECLARE_MESSAGE_MAP()
};
// ID_FILE_OPEN reaches CWinApp::OnFileOpen only through this entry.
BEGIN_MESSAGE_MAP(CSaveApp, CWinApp)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

std::string Native(const char* relative)
{
    return AfxTestDriveRoot() + "/" + relative;
}

std::string ReadNative(const std::string& path)
{
    return AfxTestFileContent(path);
}

struct SaveCase {
    const char* what;
    const char* stored;     // what the document writes
    const char* saveAsName; // null: Ctrl+S onto the opened file
    const char* opened;     // the opened file afterwards; null: as it was
    const char* saved;      // the new file afterwards
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.what;
}

class DocumentSave : public ::testing::TestWithParam<SaveCase> {
protected:
    // Registers the resources before InitInstance creates the frame that loads them. A failed
    // ASSERT here ends the test before its body runs.
    void SetUp() override
    {
        AfxRegisterMenuResource(IDR_SAVEFRAME, kSaveMenu, AFX_COUNTOF(kSaveMenu));
        AfxRegisterAcceleratorResource(IDR_SAVEFRAME, kSaveAccel, AFX_COUNTOF(kSaveAccel));
        AfxSetStringTable(kSaveStrings, AFX_COUNTOF(kSaveStrings));
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_NE(m_app.m_pMainWnd, nullptr);
    }
    void TearDown() override
    {
        EndTestProgram(m_app);
        // Resets the stored bytes so the next case starts from an empty document.
        g_pszStored = "";
    }
    void CtrlKey(Qt::Key key)
    {
        CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd);
        // Sends the key to the active view's widget, so the accelerator is translated as in real
        // use.
        QTest::keyClick(AfxWidgetOf(pFrame->GetActiveView()), key, Qt::ControlModifier);
        AfxPumpMessages();
    }

    CSaveApp m_app;
};

TEST_P(DocumentSave, WritesTheFileOnlyWithWhatTheDocumentStores)
{
    const SaveCase& c = GetParam();
    // The length argument keeps the embedded NUL, giving 15 + 1 + 2 = 18 bytes. Without it, the
    // string would stop at the NUL.
    const std::string database("Standard Jet DB\0\x01\x02", 18);
    std::filesystem::create_directories(Native("Daten"));
    std::ofstream(Native("Daten/Orvada.mdb"), std::ios::binary) << database;
    // Set before the file is opened, because the document's Serialize reads it when saving.
    g_pszStored = c.stored;
    {
        // The inner scope ends the script before the files are read.
        CTestScript script;
        script.FileDialog("C:\\Daten\\Orvada.mdb");
        CtrlKey(Qt::Key_O);
        if (c.saveAsName) {
            script.FileDialog(c.saveAsName);
            m_app.m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE_AS, 0), 0);
        } else {
            CtrlKey(Qt::Key_S);
        }
        // Checks that every queued file dialog answer was used and that no error box appeared.
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_TRUE(script.MessageBoxes().empty());
    }
    // A null opened value means the bytes are unchanged. For example, "nothing stored, saved in
    // place" expects the 18 database bytes, while "content stored, saved in place" expects
    // "Inhalt\r\n".
    EXPECT_EQ(ReadNative(Native("Daten/Orvada.mdb")), c.opened ? std::string(c.opened) : database) << c.what;
    if (c.saveAsName) {
        EXPECT_TRUE(std::filesystem::exists(Native("Daten/Neu.dat"))) << c.what;
        EXPECT_EQ(ReadNative(Native("Daten/Neu.dat")), c.saved) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Win, DocumentSave, ::testing::Values(
    SaveCase{"nothing stored, saved in place", "", nullptr, nullptr, nullptr},
    SaveCase{"nothing stored, saved under a new name", "", "C:\\Daten\\Neu.dat", nullptr, ""},
    SaveCase{"content stored, saved in place", "Inhalt\r\n", nullptr, "Inhalt\r\n", nullptr},
    SaveCase{"content stored, saved under a new name", "Inhalt\r\n", "C:\\Daten\\Neu.dat", nullptr, "Inhalt\r\n"}));

} // namespace
