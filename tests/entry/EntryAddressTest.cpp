/*
 * Tests the entry dialog's address hand-over from the customer database program, plus its
 * delete-address and calculator buttons. Each hand-over case points the program folder at an
 * environment variable, captures launches, puts a typed address into the dialog and drives the
 * test clock: the test creates a window with the database's title and later destroys it, writing
 * Name.dat before the window goes, and checks the fields once it is gone. Message boxes are
 * answered by queuing the answer before the click that shows them.
 */
#include "EntryTestSupport.h"

#include "platform/test/driveroot.h"
#include "platform/test/emptydesktop.h"
#include "platform/test/launches.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace zentavo;

namespace {

const char kCustomerDbTitle[] = "Orvada - Datenbank Bereit";
const char kNotStartedText[] = "Die Kundendatenbank konnte nicht gestartet werden.";

// A folder holding an executable named as the customer database, so its start can be asked for
// (and captured); unset, the program cannot be found.
class ProgramFolder {
public:
    // Creates the programs folder under the drive root and points ZENTAVO_PROGRAM_DIR at it,
    // overwriting any earlier value; with bWithProgram it also writes a shell script named Orvada
    // with owner-only permissions, so a start can be requested and captured.
    explicit ProgramFolder(bool bWithProgram)
    {
        m_folder = AfxTestDriveRoot() + "/programs";
        std::filesystem::create_directories(m_folder);
        if (bWithProgram) {
            const std::string program = m_folder + "/Orvada";
            std::ofstream(program) << "#!/bin/sh\n";
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        setenv("ZENTAVO_PROGRAM_DIR", m_folder.c_str(), 1);
    }
    // Unsets the variable instead of restoring any earlier value.
    ~ProgramFolder() { unsetenv("ZENTAVO_PROGRAM_DIR"); }

private:
    std::string m_folder;
};

struct HandOverCase {
    const char* name;
    bool bStarts;
    // Milliseconds of test clock from the click until the test creates the database window.
    int nWindowAfterMs;                  // -1: the window never appears
    bool bMinimised;                     // the user minimises the program instead of choosing
    std::optional<std::string> nameDat;  // written before the window goes; none: missing
    std::array<const char*, 4> fields;   // the address afterwards
    bool bDeleteAddressShown;
    bool bReported;
};

const std::array<const char*, 4> kTyped = {"Alt", "Adele", "Altweg 1", "11111 Altdorf"};

// Zero bytes and a missing file keep the typed address while four empty lines empty it; only a
// failed start or no window within the start bound shows a box. SlowStartIsWaitedFor creates the
// window after 20000 ms and still expects the file to be read.
const HandOverCase kHandOverCases[] = {
    {"FourLines", true, 0, false, std::string("Muster\r\nMax\r\nHauptstr. 5\r\n12345 Musterstadt\r\n"),
     {"Muster", "Max", "Hauptstr. 5", "12345 Musterstadt"}, true, false},
    {"TwoLines", true, 0, false, std::string("Muster\r\nMax\r\n"), {"Muster", "Max", "", ""}, true, false},
    {"FourEmptyLinesEmptyTheAddress", true, 0, false, std::string("\r\n\r\n\r\n\r\n"), {"", "", "", ""}, true, false},
    {"ZeroBytesKeepTheAddress", true, 0, false, std::string(), kTyped, true, false},
    {"MissingFileKeepsTheAddress", true, 0, false, std::nullopt, kTyped, true, false},
    {"SlowStartIsWaitedFor", true, 20000, false, std::string("Spät\r\nSusi\r\nWeg 2\r\n2 Ort\r\n"),
     {"Spät", "Susi", "Weg 2", "2 Ort"}, true, false},
    {"MinimisedIsClosedAndTheAddressKept", true, 0, true, std::nullopt, kTyped, true, false},
    {"FailedStartIsReported", false, -1, false, std::nullopt, kTyped, true, true},
    {"NoWindowWithinTheBoundIsReported", true, -1, false, std::nullopt, kTyped, true, true},
};

class EntryHandOver : public EntryDialogTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(EntryHandOver, TheAddressComesFromNameDatOnlyAsAnAnswer)
{
    const HandOverCase& c = GetParam();
    ProgramFolder programs(c.bStarts);
    CLaunchCapture launches;
    DataFolder();
    dlg.m_strCustomerLastName = kTyped[0];
    dlg.m_strCustomerFirstName = kTyped[1];
    dlg.m_strCustomerStreet = kTyped[2];
    dlg.m_strCustomerTown = kTyped[3];
    Run([&](CHandeingabeDlg& d) {
        if (c.bReported)
            script.MessageBox(IDOK);
        AfxTestClick(&d, IDC_ENTRY_FROM_DATABASE);
        if (c.nWindowAfterMs < 0) {
            // Passing the start bound with no window makes the dialog give up and report that the
            // database could not be started.
            AfxTestAdvanceClock(CHandeingabeDlg::kCustomerDbStartBoundMs + 400);
        } else {
            AfxTestAdvanceClock(c.nWindowAfterMs);
            CWnd customerDb;
            // A visible top-level window with the database's title is what the dialog watches for;
            // creating and destroying it plays the program starting and closing.
            ASSERT_TRUE(customerDb.CreateEx(0, NULL, kCustomerDbTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                            NULL, NULL));
            AfxTestAdvanceClock(400);
            EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), kTyped[0]);   // usable, nothing taken while it runs
            if (c.bMinimised) {
                customerDb.ShowWindow(SW_MINIMIZE);
                AfxTestAdvanceClock(400);
                // The dialog closes a minimised database window itself, so the CWnd no longer
                // holds a window handle.
                EXPECT_EQ(customerDb.m_hWnd, nullptr);   // closed by the dialog
            } else {
                // Written before the window is destroyed, because the dialog reads the file only
                // once the window is gone.
                if (c.nameDat)
                    WriteDataFile("Name.dat", *c.nameDat);
                customerDb.DestroyWindow();
            }
            AfxTestAdvanceClock(400);
        }
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(Text(d, kEntryAddressEdits[n]), c.fields[n]) << n;
        EXPECT_EQ(bool(Visible(d, IDC_ENTRY_DELETE_ADDRESS)), c.bDeleteAddressShown);
        // Timer 1 has stopped: a later Name.dat is not read.
        WriteDataFile("Name.dat", "Später\r\n\r\n\r\n\r\n");
        // Waiting past the file bound with a 2000 ms margin gives a stray read every chance to
        // happen before the check.
        AfxTestAdvanceClock(CHandeingabeDlg::kHandOverFileBoundMs + 2000);
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), c.fields[0]);
        Leave(d);
    });
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), c.bReported ? 1u : 0u);
    if (c.bReported) {
        EXPECT_EQ(boxes[0].strText, kNotStartedText);
    }
    // A start is requested only when the program exists, and the first launch argument must be a
    // path whose file name is Orvada.
    ASSERT_EQ(launches.Launches().size(), c.bStarts ? 1u : 0u);
    if (c.bStarts) {
        EXPECT_EQ(std::filesystem::path(launches.Launches()[0].arguments[0]).filename(), "Orvada");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryHandOver, ::testing::ValuesIn(kHandOverCases),
                         [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

// After the bound has run out and been reported once, a second press starts the program again and
// waits afresh: two launches, one box, and the address written by the window that then appears.
TEST_F(EntryDialogTest, ASecondPressAfterTheBoundWaitsAgain)
{
    ProgramFolder programs(true);
    CLaunchCapture launches;
    Run([this](CHandeingabeDlg& d) {
        script.MessageBox(IDOK);
        AfxTestClick(&d, IDC_ENTRY_FROM_DATABASE);
        AfxTestAdvanceClock(CHandeingabeDlg::kCustomerDbStartBoundMs + 400);
        AfxTestClick(&d, IDC_ENTRY_FROM_DATABASE);
        CWnd customerDb;
        ASSERT_TRUE(customerDb.CreateEx(0, NULL, kCustomerDbTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, NULL,
                                        NULL));
        AfxTestAdvanceClock(400);
        WriteDataFile("Name.dat", "Neu\r\nNina\r\nNeuweg 3\r\n3 Neustadt\r\n");
        customerDb.DestroyWindow();
        AfxTestAdvanceClock(400);
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "Neu");
        EXPECT_EQ(Text(d, IDC_ENTRY_TOWN), "3 Neustadt");
        Leave(d);
    });
    EXPECT_EQ(launches.Launches().size(), 2u);
    EXPECT_EQ(script.MessageBoxes().size(), 1u);
}

// Delete address empties the fields and truncates all four data files, then hides itself.
TEST_F(EntryDialogTest, DeleteAddressEmptiesTheFieldsAndTheFourFiles)
{
    for (const char* pszName : {"Name.dat", "Vorname.dat", "Strasse.dat", "Ort.dat"})
        WriteDataFile(pszName, "alt\r\n");
    dlg.m_strCustomerLastName = "Muster";
    Run([](CHandeingabeDlg& d) {
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));
        AfxTestClick(&d, IDC_ENTRY_DELETE_ADDRESS);
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "");
        Leave(d);
    });
    for (const char* pszName : {"Name.dat", "Vorname.dat", "Strasse.dat", "Ort.dat"})
        EXPECT_EQ(ReadDataFile(pszName), "") << pszName;
}

// The delete button appears once an address field gets text and stays visible when backspace
// empties the field again.
TEST_F(EntryDialogTest, TypingAnAddressShowsDeleteAddressAndEmptyingKeepsIt)
{
    Run([](CHandeingabeDlg& d) {
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));
        AfxTestType(&d, IDC_ENTRY_STREET, "W");
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));
        AfxTestKey(&d, IDC_ENTRY_STREET, VK_BACK);
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));
        Leave(d);
    });
}

TEST_F(EntryDialogTest, CalculatorStartsTheDesktopCalculator)
{
    // ZENTAVO_CALCULATOR names the program to start; "true" exits at once, and ContinueModal shows
    // the dialog stays open.
    setenv("ZENTAVO_CALCULATOR", "true", 1);
    CLaunchCapture launches;
    Run([](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_CALCULATOR);
        EXPECT_TRUE(d.ContinueModal());
        Leave(d);
    });
    unsetenv("ZENTAVO_CALCULATOR");
    ASSERT_EQ(launches.Launches().size(), 1u);
    EXPECT_EQ(launches.Launches()[0].arguments[0], "true");
}

TEST_F(EntryDialogTest, ACalculatorThatCannotStartIsReportedAndTheDialogStays)
{
    // CEmptyDesktop leaves no calculator to find, so the box lists the programs that were searched
    // for.
    CEmptyDesktop desktop;
    Run([this](CHandeingabeDlg& d) {
        script.MessageBox(IDOK);
        AfxTestClick(&d, IDC_ENTRY_CALCULATOR);
        EXPECT_TRUE(d.ContinueModal());
        Leave(d);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Rechner einschalten"));
    EXPECT_NE(script.MessageBoxes()[0].strText.Find("Gesucht wurde nach: gnome-calculator, kcalc"), -1);
}

}  // namespace
