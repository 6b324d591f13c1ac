// Umbrella of platform/net.
#pragma once

#include "core/afxcore.h"
