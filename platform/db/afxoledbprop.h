// CDBPropSet: the rowset properties a table is opened with.
#pragma once

#include "platform/db/afxoledbtypes.h"

#include <vector>

class CDBPropSet {
public:
    struct Property {
        DBPROPID dwPropertyID;
        LONG lValue;          // booleans as 0 / 1
        DBPROPOPTIONS dwOptions;
    };

    explicit CDBPropSet(const GUID& guid) : guidPropertySet(guid) {}
    // Each call appends, even for an ID already added, and always returns true; with the default
    // REQUIRED option, OpenTable fails the open with DB_E_ERRORSOCCURRED for an ID it cannot give.
    bool AddProperty(DBPROPID dwPropertyID, bool bValue, DBPROPOPTIONS dwOptions = DBPROPOPTIONS_REQUIRED)
    {
        m_properties.push_back({dwPropertyID, bValue ? 1 : 0, dwOptions});
        return true;
    }
    bool AddProperty(DBPROPID dwPropertyID, LONG lValue, DBPROPOPTIONS dwOptions = DBPROPOPTIONS_REQUIRED)
    {
        m_properties.push_back({dwPropertyID, lValue, dwOptions});
        return true;
    }
    void RemoveAll() { m_properties.clear(); }
    // OpenTable walks these in order; DBPROP_IRowsetChange with a nonzero value makes the rowset
    // accept writes.
    const std::vector<Property>& Properties() const { return m_properties; }

    GUID guidPropertySet;

private:
    std::vector<Property> m_properties;
};
typedef CDBPropSet DBPROPSET;
