/*
 * Sets numbers to the C locale and loads Qt's German translations.
 */
#include "platform/test/afxtestapp.h"

#include "platform/core/afxlocale.h"
#include "platform/win/apptranslations_p.h"

void AfxTestSetUpApplication()
{
    AfxUseCNumericLocale();
    AfxLoadGermanQtTranslations();
}
