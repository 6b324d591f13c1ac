// Umbrella of platform/db.
#pragma once

#include "core/afxcore.h"
#include "db/afxoledb.h"
#include "db/afxdbschema.h"
#include "db/afxoledbview.h"
