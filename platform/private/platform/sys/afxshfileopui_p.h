// What SHFileOperationA shows: the progress box and the replace prompt (its error box is
// AfxShellMessageBox).
// For the layer's own sources only.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/sys/afxshfileop.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QWidget;

// A small box that no window holds, so it stays up and repaints while the main window is being
// destroyed; it opens centred over the operation's window (else the main window, else the screen).
// Its title is the operation's ("Kopieren..."), or lpszProgressTitle with FOF_SIMPLEPROGRESS; its
// first line says what is being done (lpszProgressTitle, else the operation's own line), broken as
// a message box breaks its lines, then the file now being worked on (not with simple progress) and
// a bar of the files done.
inline constexpr char kShellProgressBoxName[] = "AfxShellProgressBox";
class CShellProgressBox {
public:
    CShellProgressBox(const SHFILEOPSTRUCTA& op, size_t nFiles);
    ~CShellProgressBox();
    // The next file begun: those before it are done. The operation runs without a loop, so the box
    // paints here, but at most every few tenths of a second, which costs the operation nothing.
    void Show(const CString& strFileName);

private:
    std::unique_ptr<QWidget> m_box;
    QLabel* m_pFile;
    QProgressBar* m_pBar;
    bool m_bSimple;
    size_t m_nBegun = 0;
    int64_t m_nPaintedMs = 0;
};

// The files an operation on these sources goes through, for the bar (a folder's files, never a
// linked folder's); a folder that cannot be listed counts nothing here, its copy fails on it.
size_t AfxShellCountFiles(const std::vector<std::filesystem::path>& sources);

// IDYES, IDYESTOALL, IDNO or IDCANCEL.
int AfxShellReplacePrompt(const CString& strFileName);
