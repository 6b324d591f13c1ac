#include "shell/base/VaroState.h"

namespace zentavo {

VARO_STATE(STATE_TABLE_DEFINE)

}  // namespace zentavo
