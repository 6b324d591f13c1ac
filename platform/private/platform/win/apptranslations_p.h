// The programs' texts are German, and so are Qt's own in the choosers and standard buttons.
#pragma once

// Installs Qt's German translations for the application; FALSE when they are not installed (Qt's
// texts then stay English). Call after the Qt application object exists.
bool AfxLoadGermanQtTranslations();
