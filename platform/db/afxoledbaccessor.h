// Column maps and accessors: which member of a record is bound to which column, by ordinal,
// with its length and status parts.
#pragma once

#include "platform/db/afxoledbtypes.h"

#include <cstring>
#include <vector>

// One bound column as the rowset sees it. Length and status parts may be missing or 4 or 8 bytes wide.
struct CColumnBinding {
    ULONG nOrdinal = 0;
    DBTYPE wType = DBTYPE_STR;
    void* pValue = nullptr;
    size_t nMaxLength = 0;        // text: buffer size including the NUL
    void* pLength = nullptr;
    size_t nLengthSize = 0;
    DBSTATUS* pStatus = nullptr;
};

class CColumnBindings {
public:
    template <size_t N, typename TLength>
    void Add(ULONG nOrdinal, char (&szValue)[N], TLength* pLength, DBSTATUS* pStatus)
    {
        m_bindings.push_back({nOrdinal, DBTYPE_STR, szValue, N, pLength, pLength ? sizeof(TLength) : 0, pStatus});
    }
    template <typename TLength>
    void Add(ULONG nOrdinal, LONG& lValue, TLength* pLength, DBSTATUS* pStatus)
    {
        m_bindings.push_back({nOrdinal, DBTYPE_I4, &lValue, sizeof(LONG), pLength, pLength ? sizeof(TLength) : 0, pStatus});
    }
    const std::vector<CColumnBinding>& Bindings() const { return m_bindings; }

private:
    std::vector<CColumnBinding> m_bindings;
};

// BEGIN_COLUMN_MAP(CRecord) COLUMN_ENTRY_LENGTH_STATUS(1, m_lNumber, m_dwLength1, m_dwStatus1) ... END_COLUMN_MAP()
#define BEGIN_COLUMN_MAP(x) \
public: \
    void AfxBindColumns(CColumnBindings& afxBindings) \
    {
#define COLUMN_ENTRY_LENGTH_STATUS(nOrdinal, data, length, status) afxBindings.Add(nOrdinal, data, &(length), &(status));
#define COLUMN_ENTRY_STATUS(nOrdinal, data, status) afxBindings.Add(nOrdinal, data, static_cast<DWORD*>(nullptr), &(status));
#define COLUMN_ENTRY_LENGTH(nOrdinal, data, length) afxBindings.Add(nOrdinal, data, &(length), nullptr);
#define COLUMN_ENTRY(nOrdinal, data) afxBindings.Add(nOrdinal, data, static_cast<DWORD*>(nullptr), nullptr);
#define END_COLUMN_MAP() \
    }

// The record with its bindings: CAccessor<CCustomerRecord> is the record the rowset reads into.
template <class T>
class CAccessor : public T {
public:
    std::vector<CColumnBinding> GetColumnBindings()
    {
        CColumnBindings bindings;
        this->AfxBindColumns(bindings);
        return bindings.Bindings();
    }
    // Every bound value empty: texts all zero bytes, numbers 0.
    void ClearRecord()
    {
        for (const CColumnBinding& binding : GetColumnBindings())
            std::memset(binding.pValue, 0, binding.nMaxLength);
    }
};
