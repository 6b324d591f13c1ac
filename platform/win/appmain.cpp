// The program entry of every program of the suite; alone in its file so that test binaries,
// which bring their own main, never pull it in.
#include "platform/core/afxlocale.h"
#include "platform/win/apptranslations_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    // Qt took the locale from the environment; numbers are written and read with ".".
    AfxUseCNumericLocale();
    AfxLoadGermanQtTranslations();
    return AfxWinMain(argc, argv);
}
