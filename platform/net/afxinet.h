// Umbrella of platform/net.
#pragma once

#include "core/afxcore.h"
#include "net/afxinetsession.h"
