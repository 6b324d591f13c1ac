// Umbrella of platform/sys.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/sys/afxmutex.h"
#include "platform/sys/afxshell.h"
#include "platform/sys/afxshfileop.h"
#include "platform/sys/afxsound.h"
