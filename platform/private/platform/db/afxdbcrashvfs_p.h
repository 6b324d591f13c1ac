// The database's own writes as crash and failure points (core/afxcrashpoint_p.h): a file system of
// SQLite's that passes a crash point before each write, truncation and removal of the real one's,
// and a failure point before each write, truncation and flush.
#pragma once

// The name to open databases with: that file system while crash or failure points are active, else nullptr
// (SQLite's default).
const char* AfxDatabaseFileSystem();
