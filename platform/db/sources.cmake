target_sources(platform PRIVATE
  db/afxdbconnection.cpp
  db/afxoledb.cpp
  db/afxrowset.cpp
  db/afxdbschema.cpp
  db/afxdbcheck.cpp
  db/afxdbcopy.cpp
  db/afxdbcrashvfs.cpp
  db/afxoledbview.cpp
)
