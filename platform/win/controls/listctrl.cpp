/*
 * Implements CListCtrl by sending list-view messages through AfxControlMessage. Methods that need
 * an LVITEM or LVCOLUMN fill one on the stack and pass its address. Selected rows are walked with
 * a POSITION that holds the row index plus one, so null marks the end. Each step asks GetNextItem
 * for the next row with LVNI_SELECTED.
 */
#include "platform/win/controls/listctrl.h"

#include "platform/win/afxctlbridge_p.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) { return DWORD(AfxControlMessage(this, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(dwNewStyle))); }
DWORD CListCtrl::GetExtendedStyle() const { return DWORD(AfxControlMessage(this, LVM_GETEXTENDEDLISTVIEWSTYLE)); }
BOOL CListCtrl::SetBkColor(COLORREF cr) { return BOOL(AfxControlMessage(this, LVM_SETBKCOLOR, 0, LPARAM(cr))); }
COLORREF CListCtrl::GetBkColor() const { return COLORREF(AfxControlMessage(this, LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return BOOL(AfxControlMessage(this, LVM_SETTEXTBKCOLOR, 0, LPARAM(cr))); }
COLORREF CListCtrl::GetTextBkColor() const { return COLORREF(AfxControlMessage(this, LVM_GETTEXTBKCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return BOOL(AfxControlMessage(this, LVM_SETTEXTCOLOR, 0, LPARAM(cr))); }
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) { return int(AfxControlMessage(this, LVM_INSERTCOLUMNA, WPARAM(nCol), (LPARAM)pColumn)); }
int CListCtrl::GetColumnWidth(int nCol) const { return int(AfxControlMessage(this, LVM_GETCOLUMNWIDTH, WPARAM(nCol))); }
int CListCtrl::InsertItem(const LVITEM* pItem) { return int(AfxControlMessage(this, LVM_INSERTITEMA, 0, (LPARAM)pItem)); }
BOOL CListCtrl::DeleteItem(int nItem) { return BOOL(AfxControlMessage(this, LVM_DELETEITEM, WPARAM(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return BOOL(AfxControlMessage(this, LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return int(AfxControlMessage(this, LVM_GETITEMCOUNT)); }
UINT CListCtrl::GetSelectedCount() const { return UINT(AfxControlMessage(this, LVM_GETSELECTEDCOUNT)); }
// The flags go in the low word of lParam and the starting row in wParam.
int CListCtrl::GetNextItem(int nItem, int nFlags) const { return int(AfxControlMessage(this, LVM_GETNEXTITEM, WPARAM(nItem), MAKELPARAM(nFlags, 0))); }

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    column.fmt = nFormat;
    // An argument left at -1 keeps its mask bit clear, so that field is not sent; nWidth 120 sets
    // LVCF_WIDTH and cx 120.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    // The row travels in wParam; only the subitem and text are filled in.
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return BOOL(AfxControlMessage(this, LVM_SETITEMTEXTA, WPARAM(nItem), (LPARAM)&item));
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    // cchTextMax bounds the copy into lpszText, and the reply is the count of characters copied.
    item.cchTextMax = nLen;
    return int(AfxControlMessage(this, LVM_GETITEMTEXTA, WPARAM(nItem), (LPARAM)&item));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // As the framework does: a bigger buffer until the text fits.
    CString text;
    // A count of nLen - 1 means the text may have been cut, so the buffer doubles from 256 and the
    // text is fetched again. For example, a 300-character text returns 255 at 256, then 300 at
    // 512, which ends the loop.
    for (int nLen = 256;; nLen *= 2) {
        const int nCopied = GetItemText(nItem, nSubItem, text.GetBuffer(nLen), nLen);
        // ReleaseBuffer sets the string's length to the count copied.
        text.ReleaseBuffer(nCopied);
        if (nCopied < nLen - 1)
            return text;
    }
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item{};
    // nMask selects which state bits take their values from nState.
    item.state = nState;
    item.stateMask = nMask;
    return BOOL(AfxControlMessage(this, LVM_SETITEMSTATE, WPARAM(nItem), (LPARAM)&item));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    // With no selected row GetNextItem gives -1, so the position is null and the loop ends before
    // it starts.
    return reinterpret_cast<POSITION>(INT_PTR(GetNextItem(-1, LVNI_SELECTED) + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    // Returns the row the position names and moves pos to the next selected row, or null after the
    // last. With rows 2 and 5 selected, pos 3 yields row 2 and pos 6, then row 5 and null.
    const int nItem = int(reinterpret_cast<INT_PTR>(pos)) - 1;
    pos = reinterpret_cast<POSITION>(INT_PTR(GetNextItem(nItem, LVNI_SELECTED) + 1));
    return nItem;
}
