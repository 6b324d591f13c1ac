/*
 * Expands the VARO_STATE table once to define its globals.
 */
#include "shell/VaroState.h"

VARO_STATE(STATE_TABLE_DEFINE)
