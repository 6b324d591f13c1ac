// Umbrella of platform/db.
#pragma once

#include "core/afxcore.h"
