// Writes the installed customer database: the table of Orvada.mdb and its one placeholder row,
// which asks the user to make the first real customer.
// make_customer_database <Orvada.mdb>
#include "customerdb/CustomerTable.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_customer_database <Orvada.mdb>\n");
        return 2;
    }
    const std::string path = argv[1];
    std::remove(path.c_str());
    if (FAILED(AfxCreateDatabaseTable(path.c_str(), "ZentavoKunden", 7)))
        return 1;

    CDataSource dataSource;
    CSession session;
    if (FAILED(dataSource.OpenFromInitializationString(("Data Source=" + path).c_str())) || FAILED(session.Open(dataSource)))
        return 1;
    CDBPropSet propSet(DBPROPSET_ROWSET);
    propSet.AddProperty(DBPROP_IRowsetChange, true);
    propSet.AddProperty(DBPROP_UPDATABILITY, LONG(DBPROPVAL_UP_INSERT));
    CCustomerTable table;
    if (FAILED(table.OpenCustomerTable(session, &propSet)))
        return 1;
    CCustomerTexts texts;
    texts.m_strLastName = "Klicken Sie auf >>Neuen Kunden anlegen<<";
    table.SetRecordTexts(texts);
    table.SetRecordNumber(1);
    const bool ok = SUCCEEDED(table.Insert());
    table.CloseCustomerDatabase();
    return ok ? 0 : 1;
}
