// Fresh folders under the system's temporary folder, for what each test or run makes its own.
#pragma once

#include <string>

// A new, empty folder named <prefix>-XXXXXX; "" and a test failure when none can be made.
std::string AfxTestMakeTemporaryFolder(const char* pszPrefix);
