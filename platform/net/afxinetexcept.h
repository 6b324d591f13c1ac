// The internet classes' failures, with the error numbers of the platform's internet functions.
#pragma once

#include "platform/core/afxexcept.h"

#define ERROR_INTERNET_TIMEOUT 12002L
#define ERROR_INTERNET_INTERNAL_ERROR 12004L
#define ERROR_INTERNET_INVALID_URL 12005L
#define ERROR_INTERNET_UNRECOGNIZED_SCHEME 12006L
#define ERROR_INTERNET_NAME_NOT_RESOLVED 12007L
#define ERROR_INTERNET_INCORRECT_HANDLE_TYPE 12018L
#define ERROR_INTERNET_CANNOT_CONNECT 12029L
#define ERROR_INTERNET_CONNECTION_RESET 12031L

// Thrown as a pointer, as the framework does: the catcher calls Delete().
class CInternetException : public CException {
public:
    explicit CInternetException(DWORD dwError, DWORD_PTR dwContext = 1) : m_dwError(dwError), m_dwContext(dwContext) {}

    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};
