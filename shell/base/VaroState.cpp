#include "shell/base/VaroState.h"

VARO_STATE(STATE_TABLE_DEFINE)
