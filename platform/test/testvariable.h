// An environment variable of the test support (ZENTAVO_NO_SYNCFS, ZENTAVO_NO_RENAME_EXCHANGE, ...)
// set while it lives, unset afterwards.
#pragma once

#include <cstdlib>

class CTestVariable {
public:
    explicit CTestVariable(const char* pszName, const char* pszValue = "1") : m_pszName(pszName)
    {
        setenv(pszName, pszValue, 1);
    }
    ~CTestVariable() { unsetenv(m_pszName); }
    CTestVariable(const CTestVariable&) = delete;
    CTestVariable& operator=(const CTestVariable&) = delete;

private:
    const char* m_pszName;
};
