/*
 * Holds a list view's cells as rows of CStrings beside a vector of column headings and formats,
 * and serves them to a Qt view as a flat table with no children. Every insert, removal and text
 * change goes through Qt's begin/end calls or dataChanged, so the attached view updates only what
 * moved. Display text is cut at kShownLength. Alignment comes from each column's stored format,
 * except column 0, which is always left. One optional brush backs every cell at once.
 */
#include "platform/win/controls/listmodel_p.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/listctrl.h"

namespace {
// A cell shows no more of its text than any screen's width: laying out a megabyte for each paint
// would take seconds.
constexpr int kShownLength = 4096;

QString ShownText(const CString& strText)
{
    // A text of exactly 4096 characters is shown whole; one of 5000 shows its first 4096 followed
    // by an ellipsis.
    if (strText.GetLength() <= kShownLength)
        return AfxToQString(strText);
    return AfxToQString(strText.Left(kShownLength)) + u'…';
}
} // namespace

int AfxListViewModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, so the view treats the model as a list and never as a
    // tree.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AfxListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant AfxListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ShownText(Text(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        // Vertical centring is always added, so text sits mid-row when the row is taller than the
        // font.
        return int(AlignmentOf(index.column()) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // With no brush set the role is empty and the view paints its own base colour.
        return m_background ? QVariant(*m_background) : QVariant();
    default:
        return QVariant();
    }
}

QVariant AfxListViewModel::headerData(int nSection, Qt::Orientation orientation, int role) const
{
    // Only horizontal sections exist; a section out of range gets nothing rather than reading past
    // m_columns.
    if (orientation != Qt::Horizontal || nSection < 0 || nSection >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_columns[size_t(nSection)].heading;
    if (role == Qt::TextAlignmentRole)
        return int(AlignmentOf(nSection) | Qt::AlignVCenter);
    return QVariant();
}

Qt::Alignment AfxListViewModel::AlignmentOf(int nCol) const
{
    // Column 0 is left-aligned whatever format it was given, as a Win32 list view's first column
    // is.
    const int nFormat = nCol == 0 ? LVCFMT_LEFT : m_columns[size_t(nCol)].nFormat;
    return nFormat == LVCFMT_CENTER ? Qt::AlignHCenter : nFormat == LVCFMT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
}

void AfxListViewModel::InsertColumn(int nAt, const QString& heading, int nFormat)
{
    beginInsertColumns(QModelIndex(), nAt, nAt);
    // Each row gets an empty cell at the same place, which keeps every row exactly
    // m_columns.size() cells long.
    m_columns.insert(m_columns.begin() + nAt, Column{heading, nFormat});
    for (std::vector<CString>& row : m_rows)
        row.insert(row.begin() + nAt, CString());
    endInsertColumns();
    // The alignment of column 0 moves when a column is put before it.
    if (nAt == 0 && columnCount() > 1) {
        if (!m_rows.empty())
            emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::TextAlignmentRole});
        emit headerDataChanged(Qt::Horizontal, 1, 1);
    }
}

void AfxListViewModel::InsertRow(int nAt, const CString& strFirst)
{
    beginInsertRows(QModelIndex(), nAt, nAt);
    // The new row has one empty cell per column; with no columns yet, strFirst has nowhere to go
    // and is dropped.
    std::vector<CString>& row = *m_rows.insert(m_rows.begin() + nAt, std::vector<CString>(m_columns.size()));
    if (!row.empty())
        row[0] = strFirst;
    endInsertRows();
}

void AfxListViewModel::RemoveRow(int nRow)
{
    beginRemoveRows(QModelIndex(), nRow, nRow);
    m_rows.erase(m_rows.begin() + nRow);
    endRemoveRows();
}

void AfxListViewModel::RemoveAllRows()
{
    // An empty model would give Qt the range 0 to -1, so nothing is signalled.
    if (m_rows.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_rows.clear();
    endRemoveRows();
}

void AfxListViewModel::SetText(int nRow, int nCol, const CString& strText)
{
    // Indices are not checked here; the widget's SetText checks row and column before it calls
    // this.
    m_rows[size_t(nRow)][size_t(nCol)] = strText;
    const QModelIndex cell = index(nRow, nCol);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

const CString& AfxListViewModel::Text(int nRow, int nCol) const
{
    return m_rows[size_t(nRow)][size_t(nCol)];
}

void AfxListViewModel::SetTextBackground(const std::optional<QBrush>& background)
{
    m_background = background;
    // dataChanged needs valid corner indices, so with no rows or no columns nothing is sent.
    if (!m_rows.empty() && !m_columns.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}
