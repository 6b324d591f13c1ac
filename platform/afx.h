// The one header application code includes: the framework's shapes over Qt, SQLite, curl and POSIX.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/win/afxwin.h"
#include "platform/gdi/afxgdi.h"
#include "platform/print/afxprint.h"
#include "platform/sys/afxsys.h"
#include "platform/net/afxinet.h"
#include "platform/db/afxdb.h"
