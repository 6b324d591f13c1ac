/*
 * Implements CFileDialog on a non-native QFileDialog while keeping the OPENFILENAME contract. The
 * constructor turns the framework's '|' filter into the '\0' list in m_ofn, and DoModal turns that
 * list into Qt name filters. DoModal picks the start folder from the file name, lpstrInitialDir or
 * the documents folder. On success Accept writes the Windows-style path, title, offsets and filter
 * index back into m_ofn, and every Get accessor derives its result from the lpstrFile buffer.
 * AfxAnswerModal may answer in place of the chooser.
 */
#include "platform/win/dialogcommon.h"

#include "platform/core/afxmodalhook.h"
#include "platform/core/afxpath.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/app.h"
#include "platform/win/msgbox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {
// The system's German titles when the program gives none.
const char kOpenTitle[] = "Öffnen";
const char kSaveTitle[] = "Speichern unter";

// One Win32 filter entry: its shown name and its patterns split at ';'.
struct FileFilter {
    QString name;
    QStringList patterns;
};

// "Name\0*.a;*.b\0...\0\0" as the dialog keeps it.
std::vector<FileFilter> FiltersOf(const char* pszFilter)
{
    // A null or empty list gives no filters, and a name with no pattern string after it ends the
    // parse without being added. Example: "Text\0*.txt; *.log\0\0" gives one filter, Text, with
    // patterns *.txt and *.log.
    std::vector<FileFilter> filters;
    for (const char* p = pszFilter; p && *p;) {
        FileFilter filter;
        filter.name = AfxToQString(p);
        p += std::strlen(p) + 1;
        if (!*p)
            break;
        for (const QString& pattern : AfxToQString(p).split(u';', Qt::SkipEmptyParts))
            filter.patterns << pattern.trimmed();
        p += std::strlen(p) + 1;
        filters.push_back(filter);
    }
    return filters;
}

// Qt reads the patterns from the parentheses at the end of a name filter; a name that already
// ends with its own patterns is shown as it is.
QString QtNameFilter(const FileFilter& filter)
{
    // Qt separates patterns with spaces. So "Images (*.png;*.jpg)" becomes "Images (*.png *.jpg)",
    // "Text (*.txt)" stays as it is, and a bare "Text" becomes "Text (*.txt)".
    const QString patterns = filter.patterns.join(u' ');
    const QString shown = filter.name.trimmed();
    if (shown.endsWith(u'(' + patterns + u')') || shown.endsWith(u'(' + filter.patterns.join(u';') + u')'))
        return shown.left(shown.lastIndexOf(u'(')) + u'(' + patterns + u')';
    return shown + QStringLiteral(" (") + patterns + u')';
}

bool HasExtension(const CString& strPath)
{
    // Only the part after the last backslash is searched, so a dot in a folder name does not
    // count.
    const int nName = strPath.ReverseFind('\\');
    return strPath.Mid(nName + 1).Find('.') >= 0;
}

CString NamePart(const CString& strPath)
{
    return strPath.Mid(strPath.ReverseFind('\\') + 1);
}

// The owner's top-level widget, or the main window's.
QWidget* OwnerWidget(CWnd* pParentWnd)
{
    CWnd* pOwner = pParentWnd ? pParentWnd : AfxGetMainWnd();
    return pOwner && pOwner->m_hWnd ? AfxWidgetOf(pOwner->GetTopLevelParent()) : nullptr;
}
} // namespace

// Qt names the documents folder whether or not it exists; a chooser given a missing folder opens
// where the program was started.
QString AfxDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt ? lpszDefExt : "")
{
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    // A null lpstrDefExt means no default extension to Accept and DoModal.
    m_ofn.lpstrDefExt = lpszDefExt ? m_strDefExt.GetString() : nullptr;
    if (lpszFileName)
        std::strncpy(m_szFileName, lpszFileName, MAX_PATH - 1);
    if (lpszFilter) {
        m_filter = lpszFilter;
        for (char& c : m_filter)
            if (c == '|')
                c = '\0';
        // The extra '\0' ends the list: "Text|*.txt||" becomes "Text\0*.txt\0\0\0".
        m_filter.push_back('\0');
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

void CFileDialog::Accept(const CString& strPath, int nFilterIndex)
{
    CString strChosen = strPath;
    // The default extension is added only when the name has no dot at all.
    if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt && !HasExtension(strChosen))
        strChosen += CString(".") + m_ofn.lpstrDefExt;
    if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
        std::strncpy(m_ofn.lpstrFile, strChosen.GetString(), m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    const CString strName = NamePart(strChosen);
    if (m_ofn.lpstrFileTitle && m_ofn.nMaxFileTitle > 0) {
        std::strncpy(m_ofn.lpstrFileTitle, strName.GetString(), m_ofn.nMaxFileTitle - 1);
        m_ofn.lpstrFileTitle[m_ofn.nMaxFileTitle - 1] = '\0';
    }
    // Example: for "C:\a\b.txt" (length 10) with name "b.txt" (length 5), nFileOffset is 5 and the
    // dot at 1 gives nFileExtension 5 + 1 + 1 = 7, the index of 't'.
    m_ofn.nFileOffset = WORD(strChosen.GetLength() - strName.GetLength());
    const int nDot = strName.ReverseFind('.');
    m_ofn.nFileExtension = WORD(nDot < 0 ? 0 : m_ofn.nFileOffset + nDot + 1);
    // Index 0, from an AfxAnswerModal answer or a filter that was not found, keeps the previous
    // nFilterIndex.
    if (nFilterIndex > 0)
        m_ofn.nFilterIndex = DWORD(nFilterIndex);
}

INT_PTR CFileDialog::DoModal()
{
    const CString strTitle = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_bOpenFileDialog ? kOpenTitle : kSaveTitle);
    AfxModalRequest request{AfxModalKind::FileDialog, 0, strTitle, FileBuffer(), m_bOpenFileDialog ? 1u : 0u, this};
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer)) {
        if (answer.nResult != IDOK)
            return IDCANCEL;
        Accept(AfxFullWindowsPath(answer.strValue), 0);
        return IDOK;
    }

    QFileDialog dialog(OwnerWidget(m_pParentWnd), AfxToQString(strTitle));
    // Qt's own overwrite prompt is off; the loop below asks only when OFN_OVERWRITEPROMPT is set.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // Windows matches its patterns without regard to case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // An open dialog without OFN_FILEMUSTEXIST also accepts names that do not exist.
    dialog.setFileMode(m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const FileFilter& filter : FiltersOf(m_ofn.lpstrFilter))
        nameFilters << QtNameFilter(filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // nFilterIndex is 1-based, and 0 counts as the first filter. An index past the list leaves
        // Qt's default selection.
        const int nIndex = int(m_ofn.nFilterIndex ? m_ofn.nFilterIndex : 1) - 1;
        if (nIndex < nameFilters.size())
            dialog.selectNameFilter(nameFilters[nIndex]);
    }
    if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt)
        dialog.setDefaultSuffix(AfxToQString(m_ofn.lpstrDefExt));
    // A whole path as the file name opens its folder; the initial folder counts otherwise.
    const CString strInitial = FileBuffer();
    const CString strName = NamePart(strInitial);
    // strName differs from strInitial only when the buffer holds a backslash; the folder part then
    // keeps its trailing backslash.
    if (strName != strInitial)
        dialog.setDirectory(QString::fromStdString(AfxNativePath(strInitial.Left(strInitial.GetLength() - strName.GetLength()))));
    else if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir)
        dialog.setDirectory(QString::fromStdString(AfxNativePath(m_ofn.lpstrInitialDir)));
    else
        dialog.setDirectory(AfxDocumentsFolder());
    if (!strName.IsEmpty())
        dialog.selectFile(AfxToQString(strName));

    for (;;) {
        if (AfxExecModalDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return IDCANCEL;
        const QString chosen = dialog.selectedFiles().front();
        // Declining the replace prompt reopens the chooser rather than cancelling.
        if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && QFileInfo(chosen).isFile()) {
            const CString strPrompt = AfxFromQString(QFileInfo(chosen).fileName()) + " ist bereits vorhanden.\nMöchten Sie sie ersetzen?";
            if (AfxMessageBox(strPrompt, MB_YESNO | MB_ICONWARNING) != IDYES)
                continue;
        }
        // The filter index is 1-based, or 0 when the selected name filter is not in the list.
        Accept(AfxWindowsPath(chosen.toStdString()), int(nameFilters.indexOf(dialog.selectedNameFilter())) + 1);
        return IDOK;
    }
}

CString CFileDialog::FileBuffer() const
{
    return m_ofn.lpstrFile ? CString(m_ofn.lpstrFile) : CString();
}

CString CFileDialog::GetPathName() const
{
    return FileBuffer();
}

CString CFileDialog::GetFileName() const
{
    return NamePart(FileBuffer());
}

CString CFileDialog::GetFileExt() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    // A name without a dot has no extension; "b.tar.gz" gives "gz".
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    // "b.tar.gz" gives the title "b.tar", and a name without a dot is its own title.
    return nDot < 0 ? strName : strName.Left(nDot);
}

CString CFileDialog::GetFolderPath() const
{
    const CString strPath = FileBuffer();
    const int nSlash = strPath.ReverseFind('\\');
    // A bare name without a backslash has an empty folder, and the result carries no trailing
    // backslash.
    return nSlash < 0 ? CString() : strPath.Left(nSlash);
}
