// Umbrella of platform/gdi.
#pragma once

#include "core/afxcore.h"
