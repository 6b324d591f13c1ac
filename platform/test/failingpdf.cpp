/*
 * Prepares a PDF target that printing cannot write, in one of two ways. In the first, the PDF path
 * is a symlink owned by another account that points at a kept file beside it. In the second, the
 * PDF file already holds known bytes and the write fail point is armed with ENOSPC. The
 * constructor records the folder's names so LeftAsItWas can confirm the content, the link and the
 * listing are unchanged, and Message gives the error text the test expects.
 */
#include "platform/test/failingpdf.h"

#include "platform/core/afxpath.h"
#include "platform/test/accounts.h"
#include "platform/test/failpoints.h"
#include "platform/test/filecontent.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace {
// The content the kept file holds before printing; LeftAsItWas compares against it.
const char kKeptBytes[] = "%PDF alt";
} // namespace

const char* AfxTestPdfFailureName(PdfTargetFailure failure)
{
    // Any value other than the link case is named disk_full.
    return failure == PdfTargetFailure::AnotherAccountsLink ? "link" : "disk_full";
}

// GoogleTest finds this overload to print the parameter in test names and messages.
void PrintTo(PdfTargetFailure failure, std::ostream* pOut)
{
    *pOut << AfxTestPdfFailureName(failure);
}

bool CTestFailingPdf::CanMake(PdfTargetFailure failure)
{
    // The link case is made only with effective user id 0; the disk-full case always can be.
    return failure != PdfTargetFailure::AnotherAccountsLink || geteuid() == 0;
}

CTestFailingPdf::CTestFailingPdf(std::filesystem::path pdf, PdfTargetFailure failure)
    : m_pdf(std::move(pdf)), m_failure(failure)
{
    const bool bLink = failure == PdfTargetFailure::AnotherAccountsLink;
    std::filesystem::create_directories(m_pdf.parent_path());
    // In the link case the kept bytes sit in privat.txt beside the PDF path, and otherwise in the
    // PDF file itself.
    m_kept = bLink ? m_pdf.parent_path() / "privat.txt" : m_pdf;
    std::ofstream(m_kept, std::ios::binary) << kKeptBytes;
    if (bLink) {
        std::filesystem::create_symlink(m_kept, m_pdf);
        AfxTestGiveToAccount(m_pdf.string(), kTestOtherAccount);
    }
    // Recorded after the link or file exists, so those names belong to the expected listing.
    m_names = Names();
    if (!bLink)
        AfxArmFailPoints(1, ENOSPC, true, {"write"});
}

CTestFailingPdf::~CTestFailingPdf()
{
    // The same disarming call runs in both cases, although only the disk-full case armed anything.
    AfxArmFailPoints(0, 0, false);
}

CString CTestFailingPdf::Message() const
{
    const CString strPdf = AfxWindowsPath(m_pdf.string());
    // The link case expects the text for a job that could not start, the other case the text for
    // one that could not finish; both name the PDF by its Windows-shaped path.
    if (m_failure == PdfTargetFailure::AnotherAccountsLink)
        return "Der Druckauftrag konnte nicht gestartet werden.\n\nDer Zugriff auf " + strPdf + " wurde verweigert.";
    return "Der Druckauftrag konnte nicht abgeschlossen werden.\n\nDatentr\xE4ger voll beim Zugriff auf " + strPdf + ".";
}

::testing::AssertionResult CTestFailingPdf::LeftAsItWas() const
{
    // The checks run in order, and the first difference is reported.
    if (AfxTestFileContent(m_kept) != kKeptBytes)
        return ::testing::AssertionFailure() << m_kept << " holds " << AfxTestFileContent(m_kept).size() << " bytes";
    if (m_failure == PdfTargetFailure::AnotherAccountsLink && !std::filesystem::is_symlink(m_pdf))
        return ::testing::AssertionFailure() << m_pdf << " is no longer the link";
    if (Names() != m_names)
        return ::testing::AssertionFailure() << "the folder's names changed";
    return ::testing::AssertionSuccess();
}

// Only the file names directly in the PDF's folder count, without recursion.
std::set<std::string> CTestFailingPdf::Names() const
{
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_pdf.parent_path()))
        names.insert(entry.path().filename().string());
    return names;
}
