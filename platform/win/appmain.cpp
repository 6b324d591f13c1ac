// The program entry of every program of the suite; alone in its file so that test binaries,
// which bring their own main, never pull it in.
#include "win/afxwinbridge.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    // Qt took the locale from the environment; numbers are written and read with ".".
    std::setlocale(LC_NUMERIC, "C");
    return AfxWinMain(argc, argv);
}
