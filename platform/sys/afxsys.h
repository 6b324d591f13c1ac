// Umbrella of platform/sys.
#pragma once

#include "core/afxcore.h"
#include "sys/afxmutex.h"
#include "sys/afxshell.h"
#include "sys/afxshfileop.h"
#include "sys/afxsound.h"
