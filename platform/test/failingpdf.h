// A PDF file that a print job cannot write, for the tests of each program's print: its name is
// another account's link to a private file of the user (refused at the job's start), or an old PDF
// stands there and the disk fills as the job writes the new one at its end. The message the caller
// is to show, and whether what stood there is left byte for byte with nothing beside it.
#pragma once

#include "platform/core/afxstr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

enum class PdfTargetFailure { AnotherAccountsLink, DiskFull };
inline constexpr PdfTargetFailure kPdfTargetFailures[] = {PdfTargetFailure::AnotherAccountsLink, PdfTargetFailure::DiskFull};
// "link" or "disk_full", for a table's names and its failures.
const char* AfxTestPdfFailureName(PdfTargetFailure failure);
void PrintTo(PdfTargetFailure failure, std::ostream* pOut);

class CTestFailingPdf {
public:
    // Only root makes another account's link here.
    static bool CanMake(PdfTargetFailure failure);

    // Lays out the PDF's place (a native path in a folder of the test's own, made if missing); the
    // full disk counts from here, so make it right before the job.
    CTestFailingPdf(std::filesystem::path pdf, PdfTargetFailure failure);
    ~CTestFailingPdf();
    CTestFailingPdf(const CTestFailingPdf&) = delete;
    CTestFailingPdf& operator=(const CTestFailingPdf&) = delete;

    // The print's message: the text of a job that could not start or end, and the layer's reason.
    CString Message() const;
    // What stood at the place (the link and the private file, or the old PDF) as it was, and the
    // folder's names as before.
    ::testing::AssertionResult LeftAsItWas() const;

private:
    std::set<std::string> Names() const;

    const std::filesystem::path m_pdf;
    const PdfTargetFailure m_failure;
    std::filesystem::path m_kept;   // the file whose bytes must stay
    std::set<std::string> m_names;
};
