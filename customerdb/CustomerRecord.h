// One row of the customer table in memory, bound to the columns by ordinal.
#pragma once

#include "platform/afx.h"

namespace orvada {

// Each bound column has a value buffer, a DBSTATUS and a DWORD length, which the column map ties
// together by ordinal.
class CCustomerRecord {
public:
    // A text column holds at most this many Windows-1252 bytes, plus its NUL.
    static const int kMaxTextLength = 200;

    // Text buffers hold 201 bytes, so a 200-byte value still ends in a NUL.
    char m_szEmail[kMaxTextLength + 1];
    char m_szFax[kMaxTextLength + 1];
    char m_szName[kMaxTextLength + 1];
    char m_szTown[kMaxTextLength + 1];
    // The only column that is not text, bound as a LONG at ordinal 1.
    LONG m_lCustomerNumber;
    char m_szStreet[kMaxTextLength + 1];
    char m_szPhone[kMaxTextLength + 1];
    char m_szFirstName[kMaxTextLength + 1];

    // DBSTATUS_S_ISNULL marks a NULL column, whose buffer is then not read as text.
    DBSTATUS m_dwEmailStatus;
    DBSTATUS m_dwFaxStatus;
    DBSTATUS m_dwNameStatus;
    DBSTATUS m_dwTownStatus;
    DBSTATUS m_dwCustomerNumberStatus;
    DBSTATUS m_dwStreetStatus;
    DBSTATUS m_dwPhoneStatus;
    DBSTATUS m_dwFirstNameStatus;

    DWORD m_dwEmailLength;
    DWORD m_dwFaxLength;
    DWORD m_dwNameLength;
    DWORD m_dwTownLength;
    DWORD m_dwCustomerNumberLength;
    DWORD m_dwStreetLength;
    DWORD m_dwPhoneLength;
    DWORD m_dwFirstNameLength;

    // The entries are not in ordinal order, and the ordinal, not the position, picks the column: 1
    // number, 2 name, 3 first name, 4 street, 5 town, 6 phone, 7 fax, 8 email.
    BEGIN_COLUMN_MAP(CCustomerRecord)
        COLUMN_ENTRY_LENGTH_STATUS(8, m_szEmail, m_dwEmailLength, m_dwEmailStatus)
        COLUMN_ENTRY_LENGTH_STATUS(7, m_szFax, m_dwFaxLength, m_dwFaxStatus)
        COLUMN_ENTRY_LENGTH_STATUS(2, m_szName, m_dwNameLength, m_dwNameStatus)
        COLUMN_ENTRY_LENGTH_STATUS(5, m_szTown, m_dwTownLength, m_dwTownStatus)
        COLUMN_ENTRY_LENGTH_STATUS(1, m_lCustomerNumber, m_dwCustomerNumberLength, m_dwCustomerNumberStatus)
        COLUMN_ENTRY_LENGTH_STATUS(4, m_szStreet, m_dwStreetLength, m_dwStreetStatus)
        COLUMN_ENTRY_LENGTH_STATUS(6, m_szPhone, m_dwPhoneLength, m_dwPhoneStatus)
        COLUMN_ENTRY_LENGTH_STATUS(3, m_szFirstName, m_dwFirstNameLength, m_dwFirstNameStatus)
    END_COLUMN_MAP()
};

}  // namespace orvada
