// Umbrella of platform/db.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/db/afxoledb.h"
#include "platform/db/afxdbschema.h"
#include "platform/db/afxdbcheck.h"
#include "platform/db/afxoledbview.h"
