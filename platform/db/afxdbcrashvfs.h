// The database's own writes as crash points (core/afxcrashpoint.h): a file system of SQLite's that
// passes one before each write, truncation and removal of the real one's.
#pragma once

// The name to open databases with: that file system while crash points are active, else nullptr
// (SQLite's default).
const char* AfxDatabaseFileSystem();
