/*
 * Builds a Qt table view that acts as a Win32 list view in a dialog and answers its LVM_ messages.
 * OnControlMessage decodes each message: cell text and columns go to the AfxListViewModel the
 * widget owns, while selection and focus live in Qt's selection model and are translated to and
 * from LVIS_ bits. Colours are kept as COLORREFs and pushed into the palette and the model by
 * ApplyColors whenever one changes. A left-button release is reported to the parent as NM_CLICK.
 * The class is file-local, so AfxCreateListViewWidget is what hands one out.
 */
#include "platform/win/controls/listctrl.h"

#include "platform/win/afxctlbridge_p.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/controls/listmodel_p.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
class AfxListViewWidget : public QTableView, public AfxControlProc {
public:
    AfxListViewWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
        : QTableView(pParent), m_pRows(new AfxListViewModel(this)), m_dwStyle(item.dwStyle)
    {
        setModel(m_pRows);
        verticalHeader()->hide();
        // Fixed sections keep every row at the default height ApplyRowHeight sets, instead of
        // sizing rows to their contents.
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        ApplyRowHeight();
        horizontalHeader()->setVisible(!(m_dwStyle & LVS_NOCOLUMNHEADER));
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setStretchLastSection(false);
        horizontalHeader()->setMinimumSectionSize(0);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        // LVS_SINGLESEL allows one row; otherwise Ctrl and Shift extend the selection.
        setSelectionMode((m_dwStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setWordWrap(false);
        setTextElideMode(Qt::ElideRight);
        setCornerButtonEnabled(false);
        // A client edge gives a sunken panel and WS_BORDER a plain box; with neither the list has
        // no frame.
        if (item.dwExStyle & WS_EX_CLIENTEDGE)
            setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        else if (m_dwStyle & WS_BORDER)
            setFrameStyle(QFrame::Box | QFrame::Plain);
        else
            setFrameStyle(QFrame::NoFrame);
        ApplyExtendedStyle();
        // The starting colours come from the palette, so LVM_GETBKCOLOR before any LVM_SETBKCOLOR
        // returns the theme's base colour.
        m_crBk = AfxColorRefOf(palette().color(QPalette::Base));
        m_crText = AfxColorRefOf(palette().color(QPalette::Text));
        // Also sets the inactive highlight that LVS_SHOWSELALWAYS asks for, before any colour
        // message arrives.
        ApplyColors();
    }

protected:
    // Home and End select the first and the last item, as a Win32 list view's keys do; Qt's table
    // would move to the row's first or last column and scroll sideways.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // The current column is kept; std::max guards the -1 column of an invalid current index.
        if ((action == MoveHome || action == MoveEnd) && rowCount() > 0)
            return model()->index(action == MoveHome ? 0 : rowCount() - 1, std::max(0, currentIndex().column()));
        return QTableView::moveCursor(action, modifiers);
    }

public:
    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // For item and column messages wParam carries the index; the other messages ignore it.
        const int nItem = int(wParam);
        switch (message) {
        case WM_GETDLGCODE:
            *pResult = DLGC_WANTARROWS | DLGC_WANTCHARS;
            return TRUE;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            *pResult = m_dwExStyle;
            // wParam masks the bits to change and zero means all of them. Example: mask
            // LVS_EX_GRIDLINES with lParam 0 clears only gridlines and keeps every other bit; the
            // result is the old style.
            const DWORD mask = wParam ? DWORD(wParam) : 0xFFFFFFFF;
            m_dwExStyle = (m_dwExStyle & ~mask) | (DWORD(lParam) & mask);
            ApplyExtendedStyle();
            return TRUE;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            *pResult = m_dwExStyle;
            return TRUE;
        case LVM_SETBKCOLOR:
            m_crBk = COLORREF(lParam);
            ApplyColors();
            *pResult = TRUE;
            return TRUE;
        case LVM_GETBKCOLOR:
            *pResult = m_crBk;
            return TRUE;
        case LVM_SETTEXTBKCOLOR:
            m_crTextBk = COLORREF(lParam);
            ApplyColors();
            *pResult = TRUE;
            return TRUE;
        case LVM_GETTEXTBKCOLOR:
            *pResult = m_crTextBk;
            return TRUE;
        case LVM_SETTEXTCOLOR:
            m_crText = COLORREF(lParam);
            ApplyColors();
            *pResult = TRUE;
            return TRUE;
        case LVM_INSERTCOLUMNA:
            *pResult = InsertColumn(nItem, *reinterpret_cast<const LVCOLUMNA*>(lParam));
            return TRUE;
        case LVM_GETCOLUMNWIDTH:
            *pResult = nItem >= 0 && nItem < columnCount() ? columnWidth(nItem) : 0;
            return TRUE;
        case LVM_SETCOLUMNWIDTH:
            *pResult = nItem >= 0 && nItem < columnCount();
            if (*pResult)
                setColumnWidth(nItem, int(short(LOWORD(lParam))));
            return TRUE;
        case LVM_GETITEMCOUNT:
            *pResult = rowCount();
            return TRUE;
        case LVM_INSERTITEMA:
            *pResult = InsertItem(*reinterpret_cast<const LVITEMA*>(lParam));
            return TRUE;
        case LVM_SETITEMTEXTA: {
            const auto& lvi = *reinterpret_cast<const LVITEMA*>(lParam);
            *pResult = SetText(nItem, lvi.iSubItem, lvi.pszText);
            return TRUE;
        }
        case LVM_GETITEMTEXTA:
            *pResult = GetText(nItem, *reinterpret_cast<LVITEMA*>(lParam));
            return TRUE;
        case LVM_DELETEITEM:
            *pResult = nItem >= 0 && nItem < rowCount();
            if (*pResult)
                DeleteRow(nItem);
            return TRUE;
        case LVM_DELETEALLITEMS:
            m_pRows->RemoveAllRows();
            *pResult = TRUE;
            return TRUE;
        case LVM_SETITEMSTATE:
            *pResult = SetState(nItem, *reinterpret_cast<const LVITEMA*>(lParam));
            return TRUE;
        case LVM_GETITEMSTATE:
            *pResult = StateOf(nItem) & UINT(lParam);
            return TRUE;
        case LVM_GETSELECTEDCOUNT:
            *pResult = LRESULT(selectionModel()->selectedRows().size());
            return TRUE;
        case LVM_GETNEXTITEM:
            *pResult = NextItem(nItem, UINT(LOWORD(lParam)));
            return TRUE;
        default:
            // Any other message returns FALSE and leaves *pResult untouched.
            return FALSE;
        }
    }

protected:
    // Qt's view starts a timer at each row inserted while it is hidden, to fetch more rows from a
    // model that has none to fetch: a dialog's fill would spend most of its time on timers.
    void rowsInserted(const QModelIndex& parent, int nFirst, int nLast) override
    {
        if (isVisible())
            QTableView::rowsInserted(parent, nFirst, nLast);
    }

    void changeEvent(QEvent* pEvent) override
    {
        QTableView::changeEvent(pEvent);
        // Rows follow the new font's height; rows already shown take the new default through the
        // fixed header.
        if (pEvent->type() == QEvent::FontChange)
            ApplyRowHeight();
    }

    void mousePressEvent(QMouseEvent* pEvent) override
    {
        // Qt's own press handling runs first, so the clear afterwards has the last word on an
        // empty-area click.
        QTableView::mousePressEvent(pEvent);
        // A click beside the rows takes the selection away, as in Win32.
        if (pEvent->button() == Qt::LeftButton && !indexAt(pEvent->position().toPoint()).isValid())
            clearSelection();
    }

    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        QTableView::mouseReleaseEvent(pEvent);
        // Sent after the base release, so the parent sees the selection the click produced.
        if (pEvent->button() == Qt::LeftButton)
            NotifyClick(pEvent->position().toPoint());
    }

private:
    void ApplyExtendedStyle()
    {
        // Gridlines are the only extended style that changes the view; the other bits are only
        // stored and returned.
        setShowGrid(m_dwExStyle & LVS_EX_GRIDLINES);
    }

    // Without LVS_SHOWSELALWAYS the selection is kept but not shown while the list has no focus.
    void ApplyColors()
    {
        QPalette pal = palette();
        // CLR_NONE as background takes the palette's window colour.
        const QColor bk = m_crBk == CLR_NONE ? pal.color(QPalette::Window) : AfxQColorOf(m_crBk);
        pal.setColor(QPalette::Base, bk);
        pal.setColor(QPalette::Text, AfxQColorOf(m_crText));
        if (m_dwStyle & LVS_SHOWSELALWAYS) {
            // A light grey shows the kept selection while another control has focus.
            pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, AfxQColorOf(m_crText));
        } else {
            pal.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, AfxQColorOf(m_crText));
        }
        setPalette(pal);
        // CLR_NONE as text background gives no brush, so cells show the list's base colour.
        m_pRows->SetTextBackground(m_crTextBk == CLR_NONE ? std::nullopt : std::optional<QBrush>(AfxQColorOf(m_crTextBk)));
    }

    int rowCount() const { return m_pRows->rowCount(); }
    int columnCount() const { return m_pRows->columnCount(); }

    int InsertColumn(int nCol, const LVCOLUMNA& column)
    {
        // An index below zero or past the end appends: with three columns, 7 becomes 3.
        const int at = nCol < 0 || nCol > columnCount() ? columnCount() : nCol;
        // Only the justification bits are kept; without LVCF_FMT the column is left-aligned.
        const int fmt = (column.mask & LVCF_FMT) ? (column.fmt & LVCFMT_JUSTIFYMASK) : LVCFMT_LEFT;
        const QString heading = (column.mask & LVCF_TEXT) && column.pszText ? AfxToQString(column.pszText) : QString();
        m_pRows->InsertColumn(at, heading, fmt);
        // Win32 makes a column without a width as wide as nothing; it takes its heading's width here.
        const int width = (column.mask & LVCF_WIDTH) ? column.cx : fontMetrics().horizontalAdvance(heading) + 12;
        setColumnWidth(at, width);
        return at;
    }

    int InsertItem(const LVITEMA& lvi)
    {
        // Sub-items cannot start a row; they are set afterwards with LVM_SETITEMTEXTA.
        if (lvi.iSubItem != 0)
            return -1;
        // An index out of range appends, as with columns.
        const int at = lvi.iItem < 0 || lvi.iItem > rowCount() ? rowCount() : lvi.iItem;
        m_pRows->InsertRow(at, (lvi.mask & LVIF_TEXT) && lvi.pszText ? lvi.pszText : "");
        // State is applied after the row exists, at the index it really received.
        if (lvi.mask & LVIF_STATE)
            SetState(at, lvi);
        return at;
    }

    // The deleted row takes its selection with it and the other rows keep theirs, as in Win32: Qt's
    // view would select the row that takes a deleted current row's place.
    void DeleteRow(int nRow)
    {
        // Example: rows 2 to 5 selected and row 3 deleted keeps 2 to 4; a range of row 2 alone
        // with row 2 deleted becomes 2 to 1 and is dropped; rows 6 to 7 shift to 5 to 6.
        std::vector<std::pair<int, int>> kept;
        for (const QItemSelectionRange& range : selectionModel()->selection()) {
            const int nTop = range.top() > nRow ? range.top() - 1 : range.top();
            const int nBottom = range.bottom() >= nRow ? range.bottom() - 1 : range.bottom();
            if (nTop <= nBottom)
                kept.emplace_back(nTop, nBottom);
        }
        m_pRows->RemoveRow(nRow);
        QItemSelection selection;
        for (const auto& [nTop, nBottom] : kept)
            selection.select(model()->index(nTop, 0), model()->index(nBottom, 0));
        // ClearAndSelect replaces whatever selection Qt left after the removal with the shifted
        // ranges.
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Every row is as high as the font makes it, as in Win32. A new row takes the header's default:
    // sizing each row as it comes would lay out every row above it again.
    void ApplyRowHeight()
    {
        // Example: a font 16 pixels high gives rows of 20.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    }

    BOOL SetText(int row, int col, const char* pszText)
    {
        if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
            return FALSE;
        // A null text is stored as empty.
        m_pRows->SetText(row, col, pszText ? pszText : "");
        return TRUE;
    }

    LRESULT GetText(int row, LVITEMA& lvi) const
    {
        CString text;
        // An item or sub-item out of range copies an empty text.
        if (row >= 0 && row < rowCount() && lvi.iSubItem >= 0 && lvi.iSubItem < columnCount())
            text = m_pRows->Text(row, lvi.iSubItem);
        // A negative cchTextMax counts as a buffer of 0.
        return AfxCopyWindowText(text, WPARAM(std::max(0, lvi.cchTextMax)), (LPARAM)lvi.pszText);
    }

    UINT StateOf(int row) const
    {
        if (row < 0 || row >= rowCount())
            return 0;
        UINT state = 0;
        if (selectionModel()->isRowSelected(row, QModelIndex()))
            state |= LVIS_SELECTED;
        // The focused item is the view's current row, whether selected or not.
        if (currentIndex().isValid() && currentIndex().row() == row)
            state |= LVIS_FOCUSED;
        return state;
    }

    BOOL SetState(int row, const LVITEMA& lvi)
    {
        // Row -1 applies the state to every row in turn.
        if (row == -1) {
            for (int r = 0; r < rowCount(); ++r)
                SetState(r, lvi);
            return TRUE;
        }
        if (row < 0 || row >= rowCount())
            return FALSE;
        const QModelIndex index = model()->index(row, 0);
        if (lvi.stateMask & LVIS_SELECTED) {
            QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Rows;
            if (lvi.state & LVIS_SELECTED)
                flags |= selectionMode() == QAbstractItemView::SingleSelection ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select;
            else
                flags |= QItemSelectionModel::Deselect;
            selectionModel()->select(index, flags);
        }
        // A focus bit in stateMask with the state bit clear leaves the current row as it is.
        if ((lvi.stateMask & LVIS_FOCUSED) && (lvi.state & LVIS_FOCUSED))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return TRUE;
    }

    int NextItem(int nItem, UINT nFlags) const
    {
        // Any nItem of -1 or below starts at row 0; 2 starts at row 3. With both flags, a row must
        // be selected and focused.
        for (int row = std::max(-1, nItem) + 1; row < rowCount(); ++row) {
            const UINT state = StateOf(row);
            if ((nFlags & LVNI_SELECTED) && !(state & LVIS_SELECTED))
                continue;
            if ((nFlags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED))
                continue;
            return row;
        }
        // No row after nItem matched.
        return -1;
    }

    // NM_CLICK: also in the empty area (row -1), never for the keyboard.
    void NotifyClick(const QPoint& point)
    {
        NMITEMACTIVATE click{};
        const QModelIndex hit = indexAt(point);
        // A click outside every row reports item -1 and sub-item 0.
        click.iItem = hit.isValid() ? hit.row() : -1;
        click.iSubItem = hit.isValid() ? hit.column() : 0;
        // indexAt works in viewport coordinates; ptAction gets widget coordinates, which include
        // the header and frame.
        const QPoint client = viewport()->mapTo(this, point);
        click.ptAction = POINT{client.x(), client.y()};
        AfxNotifyParent(this, NM_CLICK, click.hdr);
    }

    // Parented to the widget, so Qt deletes it together with the widget.
    AfxListViewModel* m_pRows;
    // The dialog template's style, fixed at creation.
    DWORD m_dwStyle;
    DWORD m_dwExStyle = 0;
    COLORREF m_crBk;
    COLORREF m_crText;
    // CLR_NONE means cells get no background brush of their own.
    COLORREF m_crTextBk = CLR_NONE;
};
} // namespace

QWidget* AfxCreateListViewWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxListViewWidget(item, pParent);
}
