// Runs every test headless: Qt's offscreen platform, numbers in the C locale, a fresh drive root per test.
#include <gtest/gtest.h>

#include "core/afxlocale.h"
#include "test/driveroot.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    AfxUseCNumericLocale();
    AfxInstallFreshDriveRootPerTest();
    return RUN_ALL_TESTS();
}
