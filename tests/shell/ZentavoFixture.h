// Zentavo as the tests start it: the installed skeleton laid out on the test's drive root, the
// manual clock, the maker's site at a local address where nothing answers unless a test says so,
// and the real application object run through its start and its shutdown.
#pragma once

#include "shell/VaroView.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <string>

// Native paths of a file in the data folder and in the install folder of the test's drive root.
std::string DataFile(const std::string& name);
std::string InstallFile(const std::string& name);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);

// Lays the installed skeleton out, as the program does on a first start.
void LayOutSkeleton();

class ZentavoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; the script the test prepared answers its modal loops, the welcome box
    // first (AnswerWelcomeBox).
    zentavo::CVaroView* Start();
    // Closes the main window: the view's shutdown runs.
    void Close();
    // Whether the program asked to end, once the events posted so far have arrived.
    static bool QuitPosted();
    // A command of the view, as the menu sends it.
    void Command(UINT nID);
    // "Neue Rechnung anlegen", then "Manuelle Eingabe" typed and confirmed: Anna Berger, Waldweg 3,
    // 72070 Tübingen, one line of 2 × 12,50 "Hobelbank".
    void TypeOneLineInvoice(CTestScript& script);

    zentavo::CVaroView* m_pView = nullptr;
};

// The program started past its welcome box, its entry dialog at hand.
class StartedZentavoTest : public ZentavoTest {
protected:
    void SetUp() override;

    CTestScript m_script;
    zentavo::CHandeingabeDlg* m_pEntry = nullptr;
};

// The letterhead and layout dialog filled in: Holz Huber, Sägeweg 1, 72070 Tübingen, its phones,
// bank and tax number, a header line, a VAT rate of 7,5 %, bars and thanks switched over.
void FillLetterhead(CDialog& dlg);

// The step that lets the welcome box run its check and end.
void AnswerWelcomeBox(CTestScript& script);
