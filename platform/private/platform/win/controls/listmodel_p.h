// The rows of a list view control: each cell keeps the program's bytes as given, and the view
// asks only for the cells it shows, so a fill of many rows converts and lays out nothing.
#pragma once

#include "platform/core/afxstr.h"

#include <QAbstractTableModel>
#include <QBrush>

#include <optional>
#include <vector>

class AfxListViewModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int role) const override;

    // nFormat is an LVCFMT_ justification; column 0 is left-aligned wherever it came from.
    void InsertColumn(int nAt, const QString& heading, int nFormat);
    // A row with its first cell's text, the others empty.
    void InsertRow(int nAt, const CString& strFirst);
    void RemoveRow(int nRow);
    void RemoveAllRows();
    void SetText(int nRow, int nCol, const CString& strText);
    const CString& Text(int nRow, int nCol) const;
    // Behind every cell's text; none by default.
    void SetTextBackground(const std::optional<QBrush>& background);

private:
    struct Column {
        QString heading;
        int nFormat;
    };
    Qt::Alignment AlignmentOf(int nCol) const;

    std::vector<Column> m_columns;
    std::vector<std::vector<CString>> m_rows;
    std::optional<QBrush> m_background;
};
