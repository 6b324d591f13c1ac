// Numbers in files use ".": the program runs with LC_NUMERIC "C" whatever the desktop's language.
// Its texts are German, and so are Qt's own in the choosers and standard buttons.
#pragma once

// Sets LC_NUMERIC back to "C"; call after the Qt application object exists (it adopts the environment's locale).
void AfxUseCNumericLocale();
// Installs Qt's German translations for the application; FALSE when they are not installed (Qt's
// texts then stay English). Call after the Qt application object exists.
bool AfxLoadGermanQtTranslations();
