// Umbrella of platform/net.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/net/afxinetexcept.h"
#include "platform/net/afxinetfile.h"
#include "platform/net/afxinetsession.h"
