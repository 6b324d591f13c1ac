/*
 * Builds the Qt combo box for a Win32 combo box item, answers the CB_ and text messages sent to it
 * and defines the list order for CBS_SORT. The widget keeps its own Win32 selection index
 * m_nCurSel apart from Qt's current index: typing clears it, adding and deleting shift it, and
 * SetSelection sets both with Qt's signals blocked. Only a user's choice from the list goes
 * through OnUserSelect and raises CBN_SELCHANGE, so CB_SETCURSEL and CB_SELECTSTRING notify
 * nothing. Strings are compared through SortKey: primary weights first, then secondary ones.
 */
#include "platform/win/controls/combobox.h"

#include "platform/core/afxcodepage.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/controls/editwidgets_p.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <vector>

namespace {
// Primary weights of Windows' word sort for Windows-1252: letters without case and accents,
// digits (with the superscripts) before letters, other signs before digits.
struct SortKey {
    // 1000 plus the code for other signs, 2000 plus the digit, 3000 plus the lower-case letter, so
    // signs sort before digits and digits before letters.
    std::vector<int> primary;
    // 0 for plain characters, 1 for the three superscript codes, the byte itself for a table
    // letter; used only when primaries are equal.
    std::vector<int> secondary;
};

const char* BaseLetters(unsigned char c)
{
    static const char* const kLatin1[64] = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};
    // Codes from 0xC0 up come from the table; its null entries and unlisted codes fall through to
    // the other-signs weight.
    if (c >= 0xC0)
        return kLatin1[c - 0xC0];
    switch (c) {
    case 0x8A: case 0x9A: return "s";
    case 0x8E: case 0x9E: return "z";
    case 0x8C: case 0x9C: return "oe";
    case 0x9F: return "y";
    default: return nullptr;
    }
}

SortKey KeyOf(const char* psz)
{
    SortKey key;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(psz); p && *p; ++p) {
        const unsigned char c = *p;
        // Case is folded first, so "A" and "a" weigh the same.
        const unsigned char lower = static_cast<unsigned char>(AfxCp1252ToLower(char(c)));
        if (lower >= 'a' && lower <= 'z') {
            key.primary.push_back(3000 + lower);
            key.secondary.push_back(0);
        } else if (c >= '0' && c <= '9') {
            key.primary.push_back(2000 + c);
            key.secondary.push_back(0);
        } else if (c == 0xB9 || c == 0xB2 || c == 0xB3) {
            // "x2" and "x" followed by the code mapped to "2" share primaries; secondaries 0 and 1
            // put the plain digit first.
            key.primary.push_back(2000 + (c == 0xB9 ? '1' : c == 0xB2 ? '2' : '3'));
            key.secondary.push_back(1);
        } else if (const char* base = BaseLetters(c)) {
            // A two-letter base gives two weights, each with the byte as secondary, so it sorts
            // like those letters, after the plain spelling.
            for (const char* b = base; *b; ++b) {
                key.primary.push_back(3000 + *b);
                key.secondary.push_back(c);
            }
        } else {
            key.primary.push_back(1000 + c);
            key.secondary.push_back(0);
        }
    }
    return key;
}

class AfxComboWidget : public QComboBox, public AfxControlProc {
public:
    AfxComboWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent) : QComboBox(pParent), m_dwStyle(item.dwStyle)
    {
        setInsertPolicy(QComboBox::NoInsert);
        // The low two bits give the type; a drop-down list gets no edit part and m_pEdit stays
        // null.
        if ((m_dwStyle & 0x3) != CBS_DROPDOWNLIST) {
            setEditable(true);
            const DWORD editStyle = (m_dwStyle & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0;
            m_pEdit = new AfxLineEdit(editStyle, 0, this, this, CBN_EDITCHANGE);
            setLineEdit(m_pEdit);
            // Without a completer, typing fills in nothing from the list.
            setCompleter(nullptr);
            // Typing leaves no list item selected, as in Win32.
            connect(m_pEdit, &QLineEdit::textEdited, this, [this] {
                m_nCurSel = -1;
                // The typed text is kept so OnUserSelect can show it again while CBN_SELCHANGE
                // runs.
                m_previousText = m_pEdit->text();
            });
        }
        // Template items go through AddItem, so CBS_SORT applies; a null list adds none.
        for (const char* const* ppItem = item.ppszItems; ppItem && *ppItem; ++ppItem)
            AddItem(*ppItem);
        connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { OnUserSelect(index); });
        SetSelection(-1);
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const char* psz = reinterpret_cast<const char*>(lParam);
        const int index = int(wParam);
        switch (message) {
        case WM_SETTEXT:
            // Without an edit part the message is left to the caller.
            if (!m_pEdit)
                return FALSE;
            SetEditText(AfxToQString(psz));
            *pResult = TRUE;
            return TRUE;
        case WM_GETTEXT:
            *pResult = AfxCopyWindowText(CurrentText(), wParam, lParam);
            return TRUE;
        case WM_GETTEXTLENGTH:
            *pResult = CurrentText().GetLength();
            return TRUE;
        case WM_GETDLGCODE:
            *pResult = DLGC_WANTCHARS | DLGC_WANTARROWS | (view()->isVisible() ? DLGC_WANTALLKEYS : 0);
            return TRUE;
        case CB_ADDSTRING:
            *pResult = AddItem(psz);
            return TRUE;
        case CB_INSERTSTRING: {
            // -1 or a past-the-end index appends; CBS_SORT is not applied here.
            const int at = index < 0 || index > count() ? count() : index;
            insertItem(at, AfxToQString(psz));
            *pResult = at;
            return TRUE;
        }
        case CB_DELETESTRING:
            if (index < 0 || index >= count()) {
                *pResult = CB_ERR;
                return TRUE;
            }
            removeItem(index);
            // With the selection at 3, deleting 1 moves it to 2 and deleting 3 clears it; the
            // result is the remaining count.
            if (m_nCurSel == index)
                m_nCurSel = -1;
            else if (m_nCurSel > index)
                --m_nCurSel;
            *pResult = count();
            return TRUE;
        case CB_RESETCONTENT:
            clear();
            SetSelection(-1);
            SetEditText(QString());
            return TRUE;
        case CB_GETCOUNT:
            *pResult = count();
            return TRUE;
        case CB_GETCURSEL:
            *pResult = m_nCurSel;
            return TRUE;
        case CB_SETCURSEL:
            *pResult = SetSelection(index);
            return TRUE;
        case CB_GETLBTEXT:
            if (index < 0 || index >= count()) {
                *pResult = CB_ERR;
                return TRUE;
            }
            *pResult = AfxCopyWindowText(ItemText(index), WPARAM(ItemText(index).GetLength() + 1), lParam);
            return TRUE;
        case CB_GETLBTEXTLEN:
            *pResult = index < 0 || index >= count() ? CB_ERR : ItemText(index).GetLength();
            return TRUE;
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
            *pResult = Find(index, psz, message == CB_FINDSTRINGEXACT);
            return TRUE;
        case CB_SELECTSTRING: {
            const int found = Find(index, psz, false);
            *pResult = found == CB_ERR ? CB_ERR : SetSelection(found);
            return TRUE;
        }
        case CB_GETITEMDATA:
            *pResult = index < 0 || index >= count() ? CB_ERR : LRESULT(itemData(index).toULongLong());
            return TRUE;
        case CB_SETITEMDATA:
            if (index < 0 || index >= count()) {
                *pResult = CB_ERR;
                return TRUE;
            }
            setItemData(index, QVariant::fromValue<qulonglong>(qulonglong(lParam)));
            return TRUE;
        case CB_GETDROPPEDSTATE:
            *pResult = view()->isVisible();
            return TRUE;
        case CB_SHOWDROPDOWN:
            // The overrides run, so CBN_DROPDOWN or CBN_CLOSEUP goes to the parent.
            wParam ? showPopup() : hidePopup();
            *pResult = TRUE;
            return TRUE;
        case CB_LIMITTEXT:
            if (m_pEdit)
                m_pEdit->SetLimit(wParam);
            *pResult = TRUE;
            return TRUE;
        case CB_GETEDITSEL:
        case CB_SETEDITSEL:
            if (!m_pEdit)
                return FALSE;
            if (message == CB_SETEDITSEL)
                return m_pEdit->OnControlMessage(EM_SETSEL, WPARAM(short(LOWORD(lParam))), LPARAM(short(HIWORD(lParam))), pResult);
            return m_pEdit->OnControlMessage(EM_GETSEL, 0, 0, pResult);
        default:
            return FALSE;
        }
    }

protected:
    void focusInEvent(QFocusEvent* pEvent) override
    {
        QComboBox::focusInEvent(pEvent);
        AfxNotifyParent(this, CBN_SETFOCUS);
    }

    void focusOutEvent(QFocusEvent* pEvent) override
    {
        QComboBox::focusOutEvent(pEvent);
        // Focus passing to the open list is not reported as lost.
        if (!view()->isVisible())
            AfxNotifyParent(this, CBN_KILLFOCUS);
    }

    void showPopup() override
    {
        AfxNotifyParent(this, CBN_DROPDOWN);
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        AfxNotifyParent(this, CBN_CLOSEUP);
    }

private:
    CString ItemText(int index) const
    {
        return AfxFromQString(itemText(index));
    }

    CString CurrentText() const
    {
        if (m_pEdit)
            return AfxFromQString(m_pEdit->text());
        // A drop-down list shows the selected item's text, or nothing with no selection.
        return m_nCurSel >= 0 ? ItemText(m_nCurSel) : CString();
    }

    int AddItem(const char* psz)
    {
        int at = count();
        if (m_dwStyle & CBS_SORT) {
            at = 0;
            // A new item goes after every item that compares less or equal, so equal strings keep
            // their order: adding "b" to "a","c" gives index 1 and moves a selection at 1 to 2.
            while (at < count() && AfxCompareListStrings(ItemText(at), psz) <= 0)
                ++at;
        }
        insertItem(at, AfxToQString(psz));
        if (m_nCurSel >= at)
            ++m_nCurSel;
        return at;
    }

    int Find(int nStartAfter, const char* psz, bool bExact) const
    {
        const CString wanted(psz);
        const int n = count();
        for (int step = 1; step <= n; ++step) {
            // With 4 items and nStartAfter 2 the order is 3, 0, 1, 2, ending on the start item;
            // with -1 it is 0 to 3; with no items nothing is looked at.
            const int i = (nStartAfter < 0 ? step - 1 : nStartAfter + step) % n;
            const CString text = ItemText(i);
            // A prefix search compares the item's first characters, so an empty string matches the
            // first item looked at.
            const CString part = bExact ? text : text.Left(wanted.GetLength());
            if (part.CompareNoCase(wanted) == 0 && (!bExact || text.GetLength() == wanted.GetLength()))
                return i;
        }
        return CB_ERR;
    }

    int SetSelection(int index)
    {
        // Any out-of-range index clears the selection and -1 is returned.
        if (index < -1 || index >= count())
            index = -1;
        m_nCurSel = index;
        // No Qt signals go out while the index and text change.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
        SetEditText(index >= 0 ? itemText(index) : QString());
        return index;
    }

    // A choice from the list: CBN_SELCHANGE comes while the edit part still shows the old text.
    void OnUserSelect(int index)
    {
        const QString chosen = itemText(index);
        if (m_pEdit)
            m_pEdit->SetTextAsWindows(m_previousText);
        m_nCurSel = index;
        AfxNotifyParent(this, CBN_SELCHANGE);
        SetEditText(chosen);
    }

    void SetEditText(const QString& text)
    {
        // Kept equal to the shown text, so a later user choice restores what was there before it.
        m_previousText = text;
        if (m_pEdit)
            m_pEdit->SetTextAsWindows(text);
    }

    DWORD m_dwStyle;
    AfxLineEdit* m_pEdit = nullptr;
    int m_nCurSel = -1;
    QString m_previousText;
};
} // namespace

int AfxCompareListStrings(const char* pszA, const char* pszB)
{
    const SortKey a = KeyOf(pszA);
    const SortKey b = KeyOf(pszB);
    // Vectors compare element by element, so a key that is a prefix of another sorts first: "ab"
    // before "abc".
    if (a.primary != b.primary)
        return a.primary < b.primary ? -1 : 1;
    if (a.secondary != b.secondary)
        return a.secondary < b.secondary ? -1 : 1;
    return 0;
}

QWidget* AfxCreateComboWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxComboWidget(item, pParent);
}
