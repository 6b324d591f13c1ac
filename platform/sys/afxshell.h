// Starting programs and opening documents and web addresses, and Sleep.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/core/afxtypes.h"

// Errors of ShellExecuteA (a result of 32 or less); success is greater than 32.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31
#define ERROR_BAD_FORMAT 11L

// "open" of: an .exe of the suite (the built program of that name beside this one, else in
// ZENTAVO_PROGRAM_DIR), "calc.exe" (ZENTAVO_CALCULATOR, else the first installed of a few
// calculators), a web address or a document (the desktop's opener, xdg-open; SE_ERR_NOASSOC when
// there is none or it reports within a short watch that it cannot open the target). A document is
// an existing regular file (SE_ERR_FNF otherwise, for a folder or a FIFO too) that can be read
// (SE_ERR_ACCESSDENIED otherwise).
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory, INT nShowCmd);
#define ShellExecute ShellExecuteA
// The same for a command line "program args..." (Windows quoting); greater than 31 on success.
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);
// What "calc.exe" was looked for as, for a message when none could start: the command of
// ZENTAVO_CALCULATOR, else the calculators' names, separated by ", ".
CString AfxCalculatorsLookedFor();

// Blocks the calling thread without processing messages; on the manual clock it advances the clock.
void Sleep(DWORD dwMilliseconds);
