// The rows of the shown list: insert, delete, edit and clear, and the inputs they come from.
#include "records/ProduktlisteDlg.h"

#include "money/AmountEditing.h"
#include "money/Money.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

// Text, unit, price and note, in the column order of the list and of ProductRow.
constexpr int kColumnCount = 4;

constexpr UINT kInfo = MB_ICONINFORMATION | MB_OK;

LPCTSTR const kChooseRowFirst = "Bitte wählen Sie zuerst eine Zeile aus.";

// A typed price is a plain decimal with a decimal comma and nothing else: "12", "4,50", "-3,5".
BOOL IsTypedPrice(const CString& strPrice)
{
    // Each character must be a digit, a comma, or a minus in first place; then at most one comma
    // (Find and ReverseFind agree, both -1 with none), none at the end, and ReadTypedDecimal must
    // call the text plain. "1,2,3" fails the comma test, "4," the end test, "3-" the character
    // test.
    for (int i = 0; i < strPrice.GetLength(); ++i) {
        const char c = strPrice[i];
        if (!((c >= '0' && c <= '9') || c == ',' || (c == '-' && i == 0)))
            return FALSE;
    }
    Decimal price;
    return strPrice.Find(',') == strPrice.ReverseFind(',') && strPrice.Right(1) != "," &&
           ReadTypedDecimal(strPrice, price) == NumberForm::Plain;
}

}  // namespace

std::vector<ProductRow> CProduktlisteDlg::ShownRows() const
{
    std::vector<ProductRow> rows;
    for (int nRow = 0; nRow < m_listProducts.GetItemCount(); ++nRow)
        rows.push_back(RowAt(nRow));
    return rows;
}

ProductRow CProduktlisteDlg::RowAt(int nRow) const
{
    return {m_listProducts.GetItemText(nRow, 0), m_listProducts.GetItemText(nRow, 1),
            m_listProducts.GetItemText(nRow, 2), m_listProducts.GetItemText(nRow, 3)};
}

void CProduktlisteDlg::InsertRow(int nRow, const ProductRow& row)
{
    const CString* const texts[kColumnCount] = {&row.strText, &row.strUnit, &row.strPrice, &row.strNote};
    // The other columns go to the index InsertItem returns, which is where the control put the
    // row.
    nRow = m_listProducts.InsertItem(nRow, *texts[0]);
    for (int nCol = 1; nCol < kColumnCount; ++nCol)
        m_listProducts.SetItemText(nRow, nCol, *texts[nCol]);
}

int CProduktlisteDlg::SelectedRow() const
{
    POSITION pos = m_listProducts.GetFirstSelectedItemPosition();
    // With several rows selected, only the first counts.
    return pos ? m_listProducts.GetNextSelectedItem(pos) : -1;
}

void CProduktlisteDlg::EmptyInputs()
{
    m_strProductLine1.Empty();
    m_strProductLine2.Empty();
    m_strUnit.Empty();
    m_strPrice.Empty();
    m_strShortNote.Empty();
}

void CProduktlisteDlg::EnableOutsideEditMode(BOOL bEnable)
{
    // Insert stays on so that edit mode can end; clear list, captions, print and pick are not
    // touched.
    for (int nID : {IDC_PRODUCT_DELETE_ROW, IDC_PRODUCT_EDIT_ROW, IDC_PRODUCT_CLEAR_INPUTS, IDOK})
        GetDlgItem(nID)->EnableWindow(bEnable);
    for (int n = 1; n <= kProductLists; ++n)
        GetDlgItem(LookOf(n).nButton)->EnableWindow(bEnable);
}

BOOL CProduktlisteDlg::InputsComplete()
{
    static constexpr char kRequired[] = "Produkt, Einheit u. Preis müssen eingegeben werden.\n"
                                        "Eine Kurznotiz muss nicht eingegeben werden.";
    CString strMessage;
    if (m_strProductLine1.IsEmpty())
        strMessage = CString("Bitte geben Sie eine Produktbezeichnung ein.       \n"
                             "Beginnen Sie die Eingabe in der ersten Zeile.      \n"
                             "                                                   \n") + kRequired;
    else if (m_strUnit.IsEmpty())
        strMessage = CString("Bitte geben Sie die Einheit ein.                  \n"
                             "                                                   \n") + kRequired;
    else if (m_strPrice.IsEmpty())
        strMessage = CString("Bitte geben Sie den Preis ein.                    \n"
                             "                                                   \n") + kRequired;
    if (!strMessage.IsEmpty()) {
        MessageBox(strMessage, "Eingabe fehlt...", kInfo);
        return FALSE;
    }
    if (!IsTypedPrice(m_strPrice)) {
        MessageBox("Bitte geben Sie den Preis als Zahl ein, mit einem  \n"
                   "Komma für die Kommastellen. Beispiel: 99,99       \n",
                   "Falsches Zeichen...", kInfo);
        return FALSE;
    }
    return TRUE;
}

// The product goes back into the list only whole: a refused insert keeps it in the inputs, and
// edit mode goes on, so neither OK nor a list switch can save the list without it.
void CProduktlisteDlg::OnInsertRow()
{
    UpdateData(TRUE);
    // Blanks around the price would fail IsTypedPrice, so they are cut before the check.
    m_strPrice.Trim();
    if (!InputsComplete())
        return;
    InsertRow(0, {m_strProductLine1, m_strUnit, ListPriceOfTyped(m_strPrice), m_strShortNote});
    if (!m_strProductLine2.IsEmpty())
        InsertRow(1, {m_strProductLine2, "", "", ""});
    // Ends the edit mode OnEditRow started; with nothing being edited this only turns on buttons
    // that are already on.
    EnableOutsideEditMode(TRUE);
    EmptyInputs();
    UpdateData(FALSE);
}

void CProduktlisteDlg::OnDeleteRow()
{
    // The question comes before the selection check, so with no row selected a yes still leads to
    // the choose-a-row message.
    if (MessageBox("Wollen Sie diesen Eintrag aus der\nProduktdatei wirklich löschen?", "Produktdaten - Löschen",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const int nRow = SelectedRow();
    if (nRow < 0) {
        MessageBox(kChooseRowFirst, "Einträge löschen...", kInfo);
        return;
    }
    if (RowAt(nRow).IsContinuation()) {
        MessageBox("Sie müssen die erste Zeile der Produktbeschreibung \n"
                   "auswählen, damit Sie die zwei Zeilen löschen können.",
                   "Produkt löschen...", kInfo);
        return;
    }
    // After the delete nRow names the next row; if that row is a continuation, it is the second
    // line of the deleted product and goes with it.
    m_listProducts.DeleteItem(nRow);
    // Past the last row the price reads as empty, and deleting there does nothing.
    if (RowAt(nRow).IsContinuation())
        m_listProducts.DeleteItem(nRow);
}

void CProduktlisteDlg::OnEditRow()
{
    const int nRow = SelectedRow();
    if (nRow < 0) {
        MessageBox(kChooseRowFirst, "Eingaben bearbeiten...", kInfo);
        return;
    }
    const ProductRow row = RowAt(nRow);
    if (row.IsContinuation()) {
        MessageBox("Sie müssen die erste Zeile der Produktbeschreibung   \n"
                   "auswählen, damit Sie beide Zeilen bearbeiten können. \n",
                   "Zeilen bearbeiten...", kInfo);
        return;
    }
    m_strProductLine1 = row.strText;
    m_strUnit = row.strUnit;
    // The list's price text goes back to the typed form that OnInsertRow accepts and converts
    // again.
    m_strPrice = TypedPriceOfList(row.strPrice);
    m_strShortNote = row.strNote;
    m_listProducts.DeleteItem(nRow);
    if (RowAt(nRow).IsContinuation()) {
        m_strProductLine2 = RowAt(nRow).strText;
        m_listProducts.DeleteItem(nRow);
    }
    // The buttons stay off until OnInsertRow puts the product back into the list.
    EnableOutsideEditMode(FALSE);
    UpdateData(FALSE);
}

void CProduktlisteDlg::OnClearInputs()
{
    EmptyInputs();
    UpdateData(FALSE);
}

void CProduktlisteDlg::OnClearList()
{
    // Only the shown rows go; the list's file changes when the list is saved.
    if (MessageBox("Wollen Sie diese Produktliste wirklich löschen?  \n"
                   "                                                 \n"
                   "VORSICHT:                                        \n"
                   "Es werden sämtliche Einträge der gerade          \n"
                   "angezeigten Produktliste gelöscht!               \n"
                   "Die anderen vier Produktlisten sind davon nicht  \n"
                   "betroffen.                                       \n",
                   "Produktliste löschen...", MB_YESNO | MB_ICONQUESTION) == IDYES)
        m_listProducts.DeleteAllItems();
}

// Points and euro signs go in one pass, each kind with its message once, so a pasted "1.234.56"
// keeps no point.
void CProduktlisteDlg::OnPriceChanged()
{
    // The member still holds the field's text before the change.
    const CString strBefore = m_strPrice;
    UpdateData(TRUE);
    if (m_strPrice.Find('.') < 0 && m_strPrice.Find("€") < 0)
        return;
    CEdit* pEdit = static_cast<CEdit*>(GetDlgItem(IDC_PRODUCT_PRICE));
    int nSelStart = 0;
    int nCaret = 0;
    // nCaret is the selection's end, which is the caret position after the keystroke.
    pEdit->GetSel(nSelStart, nCaret);
    if (m_strPrice.Find('.') >= 0) {
        MessageBox("Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99", "Falsches Zeichen...", kInfo);
        // AmountWithoutPoints works from the text before and after the change and from the caret.
        m_strPrice = AmountWithoutPoints(strBefore, m_strPrice, nCaret);
    }
    if (m_strPrice.Find("€") >= 0) {
        MessageBox("Sie müssen das € - Zeichen nicht \n"
                   "mit angeben!                       \n"
                   "Das € - Zeichen wird beim Einfügen \n"
                   "in die Liste automatisch angehängt.",
                   "Zeichen nicht nötig...", kInfo);
        // Typing goes on at the end, where the removed sign was typed.
        m_strPrice.Replace("€", "");
        nCaret = m_strPrice.GetLength();
    }
    UpdateData(FALSE);
    // Setting the text moves the caret, so it is put back afterwards.
    pEdit->SetSel(nCaret, nCaret);
}

}  // namespace zentavo
