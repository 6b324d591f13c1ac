// The rows a real message box shows its text in: lines break only at blanks, as Win32 breaks
// them, and a path stays whole on one row, never broken after its "C:" nor at its blanks.
#include "WndTestSupport.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

namespace {

const char kPath[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\"
                     "Datum 17.12.2026  -  Rechnungsnummer 12345.dat";

struct RowsCase {
    const char* name;
    CString strText;
    const char* pszOnOneRow;   // a part of the text that one row shows whole
};

void PrintTo(const RowsCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class MessageBoxRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(MessageBoxRows, KeepAPathOnOneRow)
{
    const RowsCase& c = GetParam();
    CLogWnd owner;
    ASSERT_TRUE(owner.CreateTop("Besitzer"));
    CString strRows;
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [&] {
        strRows = AfxTestMessageBoxRows();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    owner.MessageBox(c.strText, "Hinweis", MB_OK | MB_ICONWARNING);
    ASSERT_FALSE(strRows.IsEmpty());
    bool bWhole = false;
    int nStart = 0;
    for (CString strRow = strRows.Tokenize("\n", nStart); nStart >= 0; strRow = strRows.Tokenize("\n", nStart))
        bWhole = bWhole || strRow.Find(c.pszOnOneRow) >= 0;
    EXPECT_TRUE(bWhole) << (LPCTSTR)strRows;
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxRows, ::testing::Values(
    RowsCase{"PathOnItsOwnLine",
             CString("Die gespeicherte Rechnung kann nicht geöffnet werden:\n\n") + kPath +
                 "\n\nDie Datei wurde gelöscht oder ist nicht lesbar.",
             kPath},
    RowsCase{"PathInASentence",
             CString("Die gedruckte Rechnung konnte nicht gespeichert werden.\n\nDer Zugriff auf ") + kPath +
                 " wurde verweigert.\n\nSie wird nicht in >>Rechnungen - Verwalten<< eingetragen.",
             kPath},
    RowsCase{"FolderPath", "Der Ordner C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Archiv2026 "
                           "fehlt und wird nicht angelegt, weil der Datenträger schreibgeschützt ist.",
             "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Archiv2026"}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

} // namespace
