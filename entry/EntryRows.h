// The controls of the entry dialog's 12 shown rows, in row order.
#pragma once

#include "platform/afx.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

// The six control ids of one shown row. HandeingabeDlg binds row i through kEntryRows[i] and hides
// every nDeleteRow when it opens.
struct EntryRowIds {
    int nQty;
    int nUnit;
    int nUnitPrice;
    int nDescription;
    int nLineTotal;
    int nDeleteRow;
};

// Token pasting: ENTRY_ROW_IDS(3) gives {IDC_ENTRY_QTY_3, ..., IDC_ENTRY_DELETE_ROW_3}, so the
// resource suffix counts from 1 while kEntryRows[2] holds row 3.
#define ENTRY_ROW_IDS(r)                                                                                  \
    {IDC_ENTRY_QTY_##r, IDC_ENTRY_UNIT_##r, IDC_ENTRY_UNIT_PRICE_##r, IDC_ENTRY_DESCRIPTION_##r,           \
     IDC_ENTRY_LINE_TOTAL_##r, IDC_ENTRY_DELETE_ROW_##r}

inline constexpr EntryRowIds kEntryRows[12] = {
    ENTRY_ROW_IDS(1), ENTRY_ROW_IDS(2), ENTRY_ROW_IDS(3),  ENTRY_ROW_IDS(4),  ENTRY_ROW_IDS(5),  ENTRY_ROW_IDS(6),
    ENTRY_ROW_IDS(7), ENTRY_ROW_IDS(8), ENTRY_ROW_IDS(9), ENTRY_ROW_IDS(10), ENTRY_ROW_IDS(11), ENTRY_ROW_IDS(12),
};

#undef ENTRY_ROW_IDS

// Same order as the address members and the lines of the hand-over file.
inline constexpr int kEntryAddressEdits[4] = {IDC_ENTRY_LAST_NAME, IDC_ENTRY_FIRST_NAME, IDC_ENTRY_STREET, IDC_ENTRY_TOWN};

}  // namespace zentavo
