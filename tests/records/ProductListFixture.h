// The product-list dialog driven as a user drives it: the real template, resources and test
// driver, on a data folder of the test's own drive root.
#pragma once

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "records/ProduktlisteDlg.h"
#include "tests/shell/DialogTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class ProductListTest : public ::testing::Test {
protected:
    // Five empty product files and five captions "Liste 1" to "Liste 5" in the data folder.
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog and runs act while it is open; act must end it. The message boxes met
    // after the dialog opened get the answers given to Answer before, in order.
    INT_PTR Run(const std::function<void(zentavo::CProduktlisteDlg&)>& act);
    void Answer(int nResult) { m_answers.push_back(nResult); }
    // Types a product into the five inputs (an empty text leaves its input alone).
    static void TypeProduct(CWnd& d, const char* pszLine1, const char* pszLine2, const char* pszUnit,
                            const char* pszPrice, const char* pszNote = "");
    // The rows the list control shows.
    static std::vector<zentavo::ProductRow> RowsOf(const zentavo::CProduktlisteDlg& d);
    static CString Text(CWnd& d, int nID);
    static BOOL Enabled(CWnd& d, int nID) { return d.GetDlgItem(nID)->IsWindowEnabled(); }

    // Puts a folder where the file goes, so the file can be neither read nor written.
    static void BlockDataFile(const char* pszName);

    // The captions and texts of the message boxes shown so far.
    std::vector<std::string> MessageCaptions() const;

    CTestScript script;
    zentavo::CProduktlisteDlg dlg;

private:
    std::vector<int> m_answers;
};

// Two products as the file holds them: Brett (second line gehobelt) and Leim.
extern const char kBrettAndLeim[];
