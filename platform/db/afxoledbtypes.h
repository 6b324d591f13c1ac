// OLE DB result codes, status words, properties and identifiers, with their Windows values.
#pragma once

#include "platform/core/afxtypes.h"

typedef wchar_t OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;

#define DB_S_ENDOFROWSET ((HRESULT)0x00040EC6L)
#define DB_E_BADROWHANDLE ((HRESULT)0x80040E04L)
#define DB_E_ERRORSOCCURRED ((HRESULT)0x80040E21L)
#define DB_E_DELETEDROW ((HRESULT)0x80040E23L)
#define DB_E_INTEGRITYVIOLATION ((HRESULT)0x80040E2FL)
#define DB_E_NOTABLE ((HRESULT)0x80040E37L)
#define DB_E_NOTFOUND ((HRESULT)0x80040E19L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
// Storage failures of an open, a write or a read: the file may not be reached (through another
// account's link, say), another process holds it, or the disk is full.
#define STG_E_ACCESSDENIED ((HRESULT)0x80030005L)
#define STG_E_LOCKVIOLATION ((HRESULT)0x80030021L)
#define STG_E_MEDIUMFULL ((HRESULT)0x80030070L)

typedef DWORD DBSTATUS;
#define DBSTATUS_S_OK 0
#define DBSTATUS_S_ISNULL 3
#define DBSTATUS_S_TRUNCATED 4

typedef ULONG_PTR DBLENGTH;
typedef WORD DBTYPE;
#define DBTYPE_I4 3
#define DBTYPE_STR 129

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}
inline constexpr GUID DBPROPSET_ROWSET = {0xc8b522be, 0x5cf3, 0x11ce, {0xad, 0xe5, 0x00, 0xaa, 0x00, 0x44, 0x77, 0x3d}};

typedef DWORD DBPROPID;
#define DBPROP_CANFETCHBACKWARDS 0x00000012L
#define DBPROP_CANSCROLLBACKWARDS 0x00000015L
#define DBPROP_UPDATABILITY 0x00000075L
#define DBPROP_IRowsetChange 0x0000007fL
#define DBPROPVAL_UP_CHANGE 0x00000001L
#define DBPROPVAL_UP_DELETE 0x00000002L
#define DBPROPVAL_UP_INSERT 0x00000004L

typedef DWORD DBPROPOPTIONS;
#define DBPROPOPTIONS_REQUIRED 0
#define DBPROPOPTIONS_OPTIONAL 1

typedef DWORD DBKIND;
#define DBKIND_NAME 2

struct DBID {
    GUID uGuid {};
    DBKIND eKind = DBKIND_NAME;
    union {
        LPOLESTR pwszName;
        ULONG ulPropid;
    } uName {nullptr};
};
