// Rozora's start in the test's process: it ends from its own initialisation, so its window is
// never shown and no loop ever waits for the user; the two seconds pass with nothing processed.
#include "uninstall/RozoraApp.h"

#include "suite/ChangeJournal.h"
#include "suite/SuiteFiles.h"

#include "platform/test/afxtestscript.h"
#include "platform/test/driveroot.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>

using namespace rozora;

namespace fs = std::filesystem;

namespace rozora {
extern CRozoraApp theApp;
}

TEST(RozoraStart, EndsUnseenAfterTwoSecondsWithoutAMessageLoop)
{
    const fs::path data = fs::path(AfxTestDriveRoot()) / "Users/Public/QUENTARO/Zentavo/Data";
    fs::create_directories(data / "RechnungenVerwalten");
    std::ofstream(data / "RechnungenVerwalten/dummy.dat");
    AfxUseManualClock(1781000000);
    const int64_t nStart = AfxClockMilliseconds();
    {
        CTestScript script;
        EXPECT_FALSE(theApp.InitInstance());
        EXPECT_TRUE(script.Seen().empty());
    }
    EXPECT_EQ(AfxClockMilliseconds() - nStart, 2000);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_FALSE(fs::exists(data / "RechnungenVerwalten"));
    QCoreApplication::processEvents();
    AfxTestResetQuit();
    AfxUseRealClock();
}

// A change of the record and its list line cut short before the clean-up is completed first: its
// record goes with the archive, and no later start brings it back into an emptied archive.
TEST(RozoraStart, CompletesAChangeCutShortBeforeEmptyingTheArchive)
{
    const fs::path data = fs::path(AfxTestDriveRoot()) / "Users/Public/QUENTARO/Zentavo/Data";
    fs::create_directories(data / "RechnungenVerwalten");
    std::ofstream(data / "RechnungListenfeldOffeneRechnungen.dat", std::ios::binary) << "A\r\n";
    const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{"RechnungenVerwalten\\Datum 06.05.2024  -  Rechnungsnummer 1003.dat", "Berger\r\n"},
                                                   {"RechnungListenfeldOffeneRechnungen.dat",
                                                    "A\r\nDatum 06.05.2024  -  Rechnungsnummer 1003\r\n"}});
    std::ofstream(data / kChangeJournalName, std::ios::binary).write(strJournal.GetString(), strJournal.GetLength());
    AfxUseManualClock(1781000000);
    {
        CTestScript script;
        EXPECT_FALSE(theApp.InitInstance());
    }
    EXPECT_FALSE(fs::exists(data / "RechnungenVerwalten"));
    EXPECT_FALSE(fs::exists(data / kChangeJournalName));
    EXPECT_EQ(AfxTestFileContent(data / "RechnungListenfeldOffeneRechnungen.dat"), "A\r\nDatum 06.05.2024  -  Rechnungsnummer 1003\r\n");
    QCoreApplication::processEvents();
    AfxTestResetQuit();
    AfxUseRealClock();
}
