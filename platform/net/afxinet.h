// Umbrella of platform/net.
#pragma once

#include "core/afxcore.h"
#include "net/afxinetexcept.h"
#include "net/afxinetfile.h"
#include "net/afxinetsession.h"
