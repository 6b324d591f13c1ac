/*
 * Answers whether the process's window station has a desktop that a person sees. Its handle is the
 * address of one static object, and GetUserObjectInformationA accepts only that handle together
 * with UOI_FLAGS.
 */
#include "platform/win/winstation.h"

#include "platform/core/afxmodalhook.h"

#include <QGuiApplication>

#include <cstring>

// The one window station there is; its handle names nothing else.
struct HWINSTA__ {
};

namespace {

HWINSTA__ g_processStation;

bool PersonSeesTheDesktop()
{
    // A desktop counts as seen when a Qt application runs on any platform except offscreen, or
    // when script answers stand in for the person.
    return (qApp && QGuiApplication::platformName() != QLatin1String("offscreen")) || AfxModalScriptAnswers();
}

} // namespace

HWINSTA GetProcessWindowStation()
{
    return &g_processStation;
}

BOOL GetUserObjectInformationA(HANDLE hObj, int nIndex, LPVOID pvInfo, DWORD nLength, LPDWORD lpnLengthNeeded)
{
    // The needed size is reported before any check, so a caller can learn it from a failing call.
    if (lpnLengthNeeded)
        *lpnLengthNeeded = sizeof(USEROBJECTFLAGS);
    if (hObj != GetProcessWindowStation() || nIndex != UOI_FLAGS) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!pvInfo || nLength < sizeof(USEROBJECTFLAGS)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    USEROBJECTFLAGS flags{};
    flags.dwFlags = PersonSeesTheDesktop() ? WSF_VISIBLE : 0;
    std::memcpy(pvInfo, &flags, sizeof flags);
    return TRUE;
}
