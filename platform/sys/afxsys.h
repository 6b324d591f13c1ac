// Umbrella of platform/sys.
#pragma once

#include "core/afxcore.h"
