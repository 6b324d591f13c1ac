/*
 * Checks the file exception type. It verifies the German message for each cause with the file name
 * built in, the extra reason an OS error adds, how the message is cut to fit a small buffer, and
 * that an exception thrown from an OS error arrives as a pointer the catcher must Delete.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(Exception, FileExceptionMessagesAreGermanWithTheFileName)
{
    // lOsError defaults to -1, meaning no OS error. badPath with ENOENT and lockViolation with a
    // lock errno each pick a different text than the same cause without one. An errno without its
    // own text is named by its symbol, an empty name becomes an unnamed file, and the unlisted
    // cause 99 gets the unknown-error text.
    struct { int cause; const char* name; const char* text; LONG lOsError = -1; } cases[] = {
        {CFileException::fileNotFound, "C:\\Data\\Mwst.dat", "C:\\Data\\Mwst.dat wurde nicht gefunden."},
        {CFileException::badPath, "C:\\X\\a.dat", "C:\\X\\a.dat enthält einen ungültigen Pfad."},
        {CFileException::badPath, "C:\\X\\a.dat", "C:\\X\\a.dat ist nicht erreichbar, weil ein Ordner auf seinem Pfad fehlt.", ENOENT},
        {CFileException::accessDenied, "C:\\a.dat", "Der Zugriff auf C:\\a.dat wurde verweigert."},
        {CFileException::diskFull, "C:\\a.dat", "Datenträger voll beim Zugriff auf C:\\a.dat."},
        {CFileException::generic, "", "Beim Zugriff auf eine unbenannte Datei ist ein unbekannter Fehler aufgetreten."},
        // A lock the file system refuses says why, in the system's terms.
        {CFileException::lockViolation, "C:\\.~x.lock.zsave", "C:\\.~x.lock.zsave lässt sich auf diesem Dateisystem nicht sperren: keine Sperren verfügbar (ENOLCK).", ENOLCK},
        {CFileException::lockViolation, "C:\\.~x.lock.zsave", "C:\\.~x.lock.zsave lässt sich auf diesem Dateisystem nicht sperren: Sperren werden nicht unterstützt (EOPNOTSUPP).", EOPNOTSUPP},
        {CFileException::lockViolation, "C:\\.~x.lock.zsave", "C:\\.~x.lock.zsave lässt sich auf diesem Dateisystem nicht sperren: Fehler EBADF.", EBADF},
        {CFileException::lockViolation, "C:\\a.dat", "Beim Zugriff auf C:\\a.dat ist eine Sperrverletzung aufgetreten."},
        {99, "C:\\a.dat", "Beim Zugriff auf C:\\a.dat ist ein unbekannter Fehler aufgetreten."},
    };
    for (const auto& c : cases) {
        CFileException e(c.cause, c.lOsError, c.name);
        char text[256];
        UINT help = 7;
        // help starts at 7, so the check shows that GetErrorMessage sets it to 0 for every case.
        EXPECT_TRUE(e.GetErrorMessage(text, sizeof(text), &help));
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(help, 0u);
    }
}

// A six-byte buffer holds five characters plus the NUL, so the message is truncated to fit. The
// base exception has no message: it returns FALSE and leaves an empty string.
TEST(Exception, MessagesAreCutToTheBuffer)
{
    CFileException e(CFileException::fileNotFound, -1, "C:\\a.dat");
    char text[6];
    EXPECT_TRUE(e.GetErrorMessage(text, sizeof(text)));
    EXPECT_STREQ(text, "C:\\a.");
    CException base;
    EXPECT_FALSE(base.GetErrorMessage(text, sizeof(text)));
    EXPECT_STREQ(text, "");
}

TEST(Exception, ThrownByPointerAndDeleted)
{
    try {
        // ThrowOsError maps ENOSPC to the diskFull cause and keeps both the errno and the file
        // name on the exception.
        CFileException::ThrowOsError(ENOSPC, "C:\\voll.dat");
    } catch (CException* e) {
        CFileException* file = dynamic_cast<CFileException*>(e);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->m_cause, CFileException::diskFull);
        EXPECT_EQ(file->m_lOsError, ENOSPC);
        EXPECT_EQ(file->m_strFileName, CString("C:\\voll.dat"));
        e->Delete();
    }
    CFileException onStack;
    onStack.Delete(); // made with new only when thrown; this one stays
    EXPECT_EQ(onStack.m_cause, CFileException::none);
}
