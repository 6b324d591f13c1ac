// Every global of the program back at its start value, as a new process has them: the main view's
// state table and those of the welcome box and the dialogs. The tests start the program many times
// in one process.
#pragma once

namespace zentavo {

void ResetProgramState();

}  // namespace zentavo
