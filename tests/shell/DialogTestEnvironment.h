// What a test of one of Zentavo's dialogs on its own needs: the application object that loads the
// icons and bitmaps, the registered resources, a runtime folder of the test's own, the manual
// clock on a fixed day and every global at its start value; and the data folder's files.
#pragma once

#include <string>

void EnterDialogTestEnvironment();
void LeaveDialogTestEnvironment();

// The data folder in the test's drive root, made on first use, and its files byte for byte.
std::string TestDataFolder();
void WriteTestDataFile(const char* pszName, const std::string& bytes);
std::string ReadTestDataFile(const char* pszName);
