// Umbrella of platform/sys.
#pragma once

#include "core/afxcore.h"
#include "sys/afxmutex.h"
