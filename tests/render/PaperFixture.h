// The view's print command into the PDF target, read back with poppler's tools: the pages with
// their words, and the message boxes the command showed. Positions are converted to the paper
// units of the forms: 0.1 mm from the top-left corner of the printable area (5 mm in), y upward.
#pragma once

#include "FormViewFixture.h"

#include "tests/platform/print/PdfReader.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

class PaperFixture : public FormViewFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The print command as the menu sends it; the PDF of an earlier job is removed first.
    void Print();
    int Pages() const;
    // The words of every page in Windows-1252, page by page, in the order they were drawn.
    std::vector<std::vector<PdfWord>> PageWords() const;
    // The words of one page (1-based).
    std::vector<PdfWord> Words(int nPage) const;

    // One invoice line in a slot, as the entry dialog's take-over leaves it.
    void FillSlot(int nSlot, const char* pszDescription, const char* pszQtyUnit, const char* pszUnitPrice,
                  const char* pszLinePrice);
    // A confirmed reminder dialog's amounts and due date, and the letter's number line.
    void ConfirmReminder(int nFormMode);

    QTemporaryDir m_dir;
    std::string m_strPdf;
    std::vector<AfxModalRequest> m_boxes;
};

// Where a phrase stands on a page: its first word's left end, its last word's right end, and
// the baseline and character height derived from the first word's box (Liberation Serif's
// ascent 0.891 and descent 0.216 of the em), all in 0.1 mm; y upward and negative.
struct PaperPlace {
    bool bFound = false;
    double xLeft = 0, xRight = 0, yBaseline = 0, nCharHeight = 0;
};
PaperPlace FindPhrase(const std::vector<PdfWord>& words, const std::string& strPhrase);
// A page's words joined by single blanks.
std::string PageText(const std::vector<PdfWord>& words);
