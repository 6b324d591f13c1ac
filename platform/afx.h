// The one header application code includes: the framework's shapes over Qt, SQLite, curl and POSIX.
#pragma once

#include "core/afxcore.h"
#include "win/afxwin.h"
#include "gdi/afxgdi.h"
#include "print/afxprint.h"
#include "sys/afxsys.h"
#include "net/afxinet.h"
#include "db/afxdb.h"
