// Numbers in files use ".": the program runs with LC_NUMERIC "C" whatever the desktop's language.
#pragma once

// Sets LC_NUMERIC back to "C"; call after the Qt application object exists (it adopts the environment's locale).
void AfxUseCNumericLocale();
