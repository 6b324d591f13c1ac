// An account's name as the layer's messages give it. For the layer's own sources only.
#pragma once

#include "platform/core/afxstr.h"

#include <sys/types.h>

// The account's name in the code page, else its number.
CString AfxAccountName(uid_t uid);
