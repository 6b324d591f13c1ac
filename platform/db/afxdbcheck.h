// Whether a database file is one a program can use, read as it lies: opened read-only and as
// unchanging, so that checking a backup's file neither changes a byte of it nor adds a file beside it.
#pragma once

#include "platform/core/afxtypes.h"

enum class AfxDatabaseCheck {
    Sound,          // an SQLite database that passes its quick check and holds the table
    NotADatabase,   // no regular file, or none that begins as an SQLite database (an empty one too)
    Damaged,        // a damaged page or schema: the quick check fails, or the table cannot be looked up
    NoTable,        // a sound database without the table
    Unreadable,     // cannot be read now (a read error, no memory)
};

AfxDatabaseCheck AfxCheckDatabaseFile(LPCTSTR lpszPath, LPCTSTR lpszTable);
