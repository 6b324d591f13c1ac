// Every test runs on a fresh, empty drive root (ZENTAVO_DRIVE_ROOT, so child processes see it too).
#pragma once

#include <string>

// Registers the listener that makes and removes the drive root around each test.
void AfxInstallFreshDriveRootPerTest();
// The native folder standing for C: in the running test.
std::string AfxTestDriveRoot();
