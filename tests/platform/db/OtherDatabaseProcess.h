// What other programs do to a database file while the layer has it open: the sqlite3 command-line
// tool reading it or holding a lock on it, and a disk that has run full.
#pragma once

#include <QProcess>

#include <string>

// The output of `sqlite3 -batch <file> <sql>`, as the tool writes it (list mode, "|" between columns).
std::string RunSqliteCommandLine(const std::string& nativePath, const std::string& sql);

// Another process holding an exclusive lock on the file (the command-line tool inside BEGIN
// EXCLUSIVE) from construction until Release or destruction.
class DatabaseLock {
public:
    explicit DatabaseLock(const std::string& nativePath);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    void Release();

private:
    QProcess m_process;
};

// A disk that can run full. Database files opened after its construction are written through it
// (the first one makes it SQLite's default file system for the process); while it is full, every
// write fails as SQLite reports ENOSPC.
class FillableDisk {
public:
    FillableDisk();
    ~FillableDisk();
    FillableDisk(const FillableDisk&) = delete;
    FillableDisk& operator=(const FillableDisk&) = delete;
    void SetFull(bool bFull);
};
