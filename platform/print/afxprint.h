// Umbrella of platform/print.
#pragma once

#include "core/afxcore.h"
