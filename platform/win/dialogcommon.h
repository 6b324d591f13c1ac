// The common dialogs: file open / save and the colour chooser, with the framework's shapes.
#pragma once

#include "platform/win/dialog.h"

#include <string>

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_EXPLORER 0x00080000
#define OFN_ENABLESIZING 0x00800000

struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    LPCSTR lpstrFilter;        // "Name\0*.ext\0...\0\0" as Win32 has it
    DWORD nFilterIndex;        // 1-based; the chosen filter on return
    LPSTR lpstrFile;           // the initial name in, the chosen path out
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
};
typedef OPENFILENAMEA OPENFILENAME;

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_ANYCOLOR 0x00000100

struct CHOOSECOLORA {
    DWORD lStructSize;
    HWND hwndOwner;
    COLORREF rgbResult;        // the initial colour with CC_RGBINIT, the chosen one on return
    COLORREF* lpCustColors;
    DWORD Flags;
};
typedef CHOOSECOLORA CHOOSECOLOR;

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) : CDialog(UINT(0), pParentWnd) {}
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter in the framework's form "Name|*.ext|Name|*.a;*.b||"; patterns match without
    // regard to case. lpszFileName may be a name or a whole path (its folder is then opened).
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    // IDOK or IDCANCEL.
    INT_PTR DoModal() override;

    // Windows-shaped: "C:\..." under the drive root, "Z:\..." elsewhere.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;

    OPENFILENAME m_ofn{};

private:
    void Accept(const CString& strPath, int nFilterIndex);
    CString FileBuffer() const;

    BOOL m_bOpenFileDialog;
    std::string m_filter;         // '|' turned into '\0'; m_ofn.lpstrFilter points to it
    CString m_strDefExt;
    char m_szFileName[MAX_PATH] = {};
    char m_szFileTitle[MAX_PATH] = {};
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

    // IDOK or IDCANCEL; a cancelled chooser leaves the colour as it was.
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLOR m_cc{};

private:
    COLORREF m_custColors[16] = {};
};
