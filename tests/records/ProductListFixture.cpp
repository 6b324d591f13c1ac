/*
 * Implements the fixture that drives the product-list dialog: SetUp enters the dialog test
 * environment, writes empty data files and captions, and gives the dialog its base path and all
 * slots free. Run registers the test's action for the dialog template, queues the answers
 * collected by Answer in order, then calls DoModal. RowsOf, Text, MessageCaptions and the other
 * helpers read what the dialog and script hold afterwards. Answers must be given before Run, and
 * each Run uses them up.
 */
#include "ProductListFixture.h"

#include "resources/zentavo/resource.h"

#include <filesystem>

using namespace zentavo;

// Twelve lines, three rows: Brett with unit and price, a continuation row holding only gehobelt,
// then Leim with unit, price and note D3.
const char kBrettAndLeim[] = "Brett\r\nm\r\n4,50 \x80 \r\n\r\ngehobelt\r\n\r\n\r\n\r\n"
                             "Leim\r\nkg\r\n9,00 \x80 \r\nD3\r\n";

void ProductListTest::SetUp()
{
    EnterDialogTestEnvironment();
    for (int n = 1; n <= kProductLists; ++n) {
        // Every product file starts empty, so a test sees only the rows it writes itself; each
        // caption file holds "Liste n".
        WriteTestDataFile(("Produktdaten" + std::to_string(n) + ".dat").c_str(), "");
        WriteTestDataFile(("ButtonProduktliste" + std::to_string(n) + ".dat").c_str(), "Liste " + std::to_string(n));
    }
    // Every slot starts free, so a pick fills a slot unless a test sets the slots itself.
    dlg.m_strBasePath = "C:\\Users\\Public";
    dlg.m_nFreeSlots = CProduktlisteDlg::kSlots;
}

void ProductListTest::TearDown()
{
    LeaveDialogTestEnvironment();
}

INT_PTR ProductListTest::Run(const std::function<void(CProduktlisteDlg&)>& act)
{
    // The action is tied to the dialog template before DoModal runs, so it runs once the dialog is
    // open and must end it itself.
    script.Dialog(IDD_PRODUCT_LIST, [this, act](CDialog&) { act(dlg); });
    for (int nAnswer : m_answers)
        script.MessageBox(nAnswer);
    // Clearing the answers means a second Run in one test only gets the answers given after the
    // first.
    m_answers.clear();
    return dlg.DoModal();
}

void ProductListTest::TypeProduct(CWnd& d, const char* pszLine1, const char* pszLine2, const char* pszUnit,
                                  const char* pszPrice, const char* pszNote)
{
    const std::pair<int, const char*> inputs[] = {{IDC_PRODUCT_LINE_1, pszLine1},
                                                  {IDC_PRODUCT_LINE_2, pszLine2},
                                                  {IDC_PRODUCT_UNIT, pszUnit},
                                                  {IDC_PRODUCT_PRICE, pszPrice},
                                                  {IDC_PRODUCT_SHORT_NOTE, pszNote}};
    // An empty text skips its input, so that input keeps whatever the dialog already shows.
    for (const auto& [nID, pszText] : inputs)
        if (*pszText)
            AfxTestType(&d, nID, pszText);
}

std::vector<ProductRow> ProductListTest::RowsOf(const CProduktlisteDlg& d)
{
    std::vector<ProductRow> rows;
    const CListCtrl& list = d.m_listProducts;
    for (int n = 0; n < list.GetItemCount(); ++n)
        rows.push_back({list.GetItemText(n, 0), list.GetItemText(n, 1), list.GetItemText(n, 2), list.GetItemText(n, 3)});
    return rows;
}

CString ProductListTest::Text(CWnd& d, int nID)
{
    CString text;
    d.GetDlgItemText(nID, text);
    return text;
}

void ProductListTest::BlockDataFile(const char* pszName)
{
    const std::string path = TestDataFolder() + "/" + pszName;
    // Removing the file first lets a directory be created at the file's own path, with blocked
    // inside it.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/blocked");
}

std::vector<std::string> ProductListTest::MessageCaptions() const
{
    std::vector<std::string> captions;
    for (const AfxModalRequest& r : script.MessageBoxes())
        captions.emplace_back(static_cast<LPCTSTR>(r.strCaption));
    return captions;
}
