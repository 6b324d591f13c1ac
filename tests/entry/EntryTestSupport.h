// The entry dialog driven as a user drives it: the real template, resources and test driver.
#pragma once

#include "entry/HandeingabeDlg.h"
#include "entry/EntryRows.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/runtimefolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class EntryDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog, runs act while it is open; act must end it (see Leave).
    INT_PTR Run(const std::function<void(zentavo::CHandeingabeDlg&)>& act);
    // Ends the dialog without check and cut ("Produktliste öffnen").
    static void Leave(zentavo::CHandeingabeDlg& d) { AfxTestClick(&d, IDC_ENTRY_OPEN_PRODUCT_LIST); }
    // Presses "Daten in Rechnung übernehmen", answering the check's box when a refusal is
    // expected: the dialog then stays open (and is left), else it ends.
    void TakeOver(zentavo::CHandeingabeDlg& d, bool bRefused);
    static CString Text(CWnd& d, int nID);
    static BOOL Visible(CWnd& d, int nID) { return d.GetDlgItem(nID)->IsWindowVisible(); }
    static BOOL Enabled(CWnd& d, int nID) { return d.GetDlgItem(nID)->IsWindowEnabled(); }
    // Fills line slot s (0 to 23) in the page stores.
    void FillSlot(int s, const char* pszQty, const char* pszUnit, const char* pszPrice, const char* pszDescription);
    // The data folder in the test's drive root, made on first use.
    static std::string DataFolder();
    static void WriteDataFile(const char* pszName, const std::string& bytes);
    static std::string ReadDataFile(const char* pszName);

    // The windows the tests make stay among themselves, out of sight of other programs' tests.
    CTestRuntimeFolder runtime;
    CTestScript script;
    zentavo::CHandeingabeDlg dlg;
};
