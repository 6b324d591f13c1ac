// The process's window station, and whether its desktop is one a person sees: a program that would
// ask or tell its user something asks it first, as a Windows service does, for a box nobody sees
// would wait for good. Qt's offscreen platform is no such desktop, but where a test script answers
// the modal loops it stands in for the person.
#pragma once

#include "platform/core/afxtypes.h"

#define UOI_FLAGS 1
#define WSF_VISIBLE 0x0001L

struct USEROBJECTFLAGS {
    BOOL fInherit;
    BOOL fReserved;
    DWORD dwFlags;
};

HWINSTA GetProcessWindowStation();
// UOI_FLAGS of the process's window station: dwFlags holds WSF_VISIBLE where a person sees its desktop.
BOOL GetUserObjectInformationA(HANDLE hObj, int nIndex, LPVOID pvInfo, DWORD nLength, LPDWORD lpnLengthNeeded);
#define GetUserObjectInformation GetUserObjectInformationA
