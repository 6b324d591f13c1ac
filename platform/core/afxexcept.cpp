/*
 * Maps errno values to file-exception causes, turns a cause into a German display text, and
 * manages exceptions that are thrown by pointer. ErrnoToException picks the cause, and
 * AfxThrowFileException throws a CFileException made with new. The class's operator new records
 * each block in a thread-local, so the constructor can tell a heap object from a stack one, and
 * Delete frees only heap objects that have auto-delete set. GetErrorMessage picks a text from the
 * cause and the OS error, fills in the file name and copies the result into the caller's buffer.
 */
#include "platform/core/afxexcept.h"

#include "platform/core/afxpath.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

// Texts in the order of the causes; %1 stands for the file name.
const char* const kFileMessages[] = {
    "Es ist kein Fehler aufgetreten.",
    "Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.",
    "%1 wurde nicht gefunden.",
    "%1 enthält einen ungültigen Pfad.",  // display text
    "%1 konnte nicht geöffnet werden, da zu viele Dateien geöffnet sind.",  // display text
    "Der Zugriff auf %1 wurde verweigert.",
    "Mit %1 war ein ungültiges Datei-Handle verknüpft.",  // display text
    "%1 konnte nicht entfernt werden, da es das aktuelle Verzeichnis ist.",
    "%1 konnte nicht erstellt werden, da das Verzeichnis voll ist.",
    "Positionierungsfehler in %1.",
    "Beim Zugriff auf %1 wurde ein Hardware-E/A-Fehler gemeldet.",
    "Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.",
    "Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.",
    "Datenträger voll beim Zugriff auf %1.",  // display text
    "Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.",  // display text
};

// A bad path that is only missing a folder on its way is a valid path: said as what it is.
const char kMissingFolderMessage[] = "%1 ist nicht erreichbar, weil ein Ordner auf seinem Pfad fehlt.";  // display text

// A lock the file system refused (EWOULDBLOCK: one held elsewhere, is a plain violation), with the
// system's reason.
CString LockRefusedMessage(LONG lOsError)
{
    CString text = "%1 lässt sich auf diesem Dateisystem nicht sperren: ";  // display text
    if (lOsError == ENOLCK)
        return text + "keine Sperren verfügbar (ENOLCK).";  // display text
    if (lOsError == EOPNOTSUPP)
        return text + "Sperren werden nicht unterstützt (EOPNOTSUPP).";  // display text
    // ENOLCK and EOPNOTSUPP get fixed reasons; any other code gets its symbolic errno name, or its
    // plain number when strerrorname_np knows no name and returns null.
    const char* pszName = strerrorname_np(int(lOsError));
    CString reason;
    reason.Format("Fehler %s.", pszName ? pszName : std::to_string(lOsError).c_str());
    return text + reason;
}

// Checks the part of the native path before its last '/', so "/x" checks "/" itself. A null or
// empty name, or one without a slash, counts as having its folder, so ENOENT stays fileNotFound.
bool ParentFolderExists(LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return true;
    std::string native = AfxNativePath(lpszFileName);
    size_t slash = native.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    struct stat st;
    return stat(slash == 0 ? "/" : native.substr(0, slash).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The block the last `new` of an exception handed out on this thread, so the constructor knows it is on the heap.
thread_local void* g_lastExceptionBlock = nullptr;

} // namespace

void* CException::operator new(size_t size)
{
    void* block = std::malloc(size);
    if (!block)
        throw std::bad_alloc();
    // Recorded just before the constructor runs on this block; the constructor clears it again, so
    // a later stack exception on this thread is not taken for a heap one.
    g_lastExceptionBlock = block;
    return block;
}

void CException::operator delete(void* p)
{
    std::free(p);
}

// m_bOnHeap is true only when this object sits at the address operator new has just handed out.
CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete), m_bOnHeap(this == g_lastExceptionBlock)
{
    if (m_bOnHeap)
        g_lastExceptionBlock = nullptr;
}

void CException::Delete()
{
    // An exception on the stack, or one made with bAutoDelete FALSE, outlives Delete.
    if (m_bAutoDelete && m_bOnHeap)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // The base class has no text of its own: it clears the help context and the buffer, then
    // reports FALSE.
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

BOOL CException::CopyErrorMessage(const CString& text, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    // The cut leaves room for the terminator. With nMaxError 10 and a 25-byte text, 9 bytes are
    // copied and index 9 gets the '\0'.
    size_t count = std::min<size_t>(size_t(text.GetLength()), nMaxError - 1);
    std::memcpy(lpszError, text.GetString(), count);
    lpszError[count] = '\0';
    return TRUE;
}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // A cause outside none..endOfFile, such as 99, reads as generic, so the table index stays in
    // range.
    int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : generic;
    // EWOULDBLOCK, a lock held elsewhere, and unknown codes (0 or -1) keep the plain
    // lock-violation text.
    const bool bLockRefused = cause == lockViolation && m_lOsError > 0 && m_lOsError != EWOULDBLOCK;
    // badPath with ENOENT comes from ErrnoToException when the parent folder is missing, so the
    // missing-folder text is shown.
    CString text = cause == badPath && m_lOsError == ENOENT ? CString(kMissingFolderMessage)
                   : bLockRefused                           ? LockRefusedMessage(m_lOsError)
                                                            : CString(kFileMessages[cause]);
    text.Replace("%1", m_strFileName.IsEmpty() ? "eine unbenannte Datei" : m_strFileName.GetString());
    return CopyErrorMessage(text, lpszError, nMaxError, pnHelpContext);
}

int CFileException::ErrnoToException(int nErrno, LPCTSTR lpszFileName)
{
    switch (nErrno) {
    case 0:
        return none;
    case ENOENT:
        // Given "C:\a\b.txt" whose folder exists, the result is fileNotFound; if the folder is
        // missing, it is badPath.
        return ParentFolderExists(lpszFileName) ? fileNotFound : badPath;
    case ENOTDIR:
    case ENAMETOOLONG:
        return badPath;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EEXIST:
        return accessDenied;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    case EBADF:
        return invalidFile;
    case EIO:
        return hardIO;
    case ESPIPE:
        return badSeek;
    case ENOLCK:
        return lockViolation;
    default:
        return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    // The errno value picks the cause and is also kept as m_lOsError, so GetErrorMessage can tell
    // missing folders and refused locks apart.
    AfxThrowFileException(ErrnoToException(int(lOsError), lpszFileName), lOsError, lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    // The object comes from CException::operator new, so it counts as on the heap, and the catcher
    // must call Delete to free it.
    throw new CFileException(cause, lOsError, lpszFileName);
}
