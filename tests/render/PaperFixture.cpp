/*
 * Drives the view's print command into a PDF file in a per-test temporary folder and reads it back
 * as pages of words, with PDF point boxes turned into the forms' 0.1 mm paper coordinates. SetUp
 * sets the PDF path in an environment variable and installs a modal hook that records each message
 * box and answers it with OK, so a box does not wait for a user; TearDown removes both before the
 * base fixture tears down. Print deletes any earlier PDF first, so Pages and PageWords read back
 * only the latest job. FindPhrase matches blank-separated words in sequence and derives the place
 * from the first and last word boxes.
 */
#include "PaperFixture.h"

#include "platform/core/afxcodepage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

using namespace zentavo;

namespace {

// PDF points per millimetre: 72 points per inch over 25.4 mm per inch, about 2.835.
constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kPrintableOffsetMm = 5;
constexpr double kAscent = 0.891;
constexpr double kDescent = 0.216;

// Splits on runs of whitespace, so doubled, leading or trailing blanks give no empty parts, and an
// all-blank phrase gives an empty vector.
std::vector<std::string> Split(const std::string& strText)
{
    std::istringstream in(strText);
    std::vector<std::string> parts;
    for (std::string part; in >> part;)
        parts.push_back(part);
    return parts;
}

// The machine's own printers stay out of these tests: the print system is asked at a socket where
// no server listens.
class NoPrintServer : public ::testing::Environment {
public:
    // The final 1 overwrites any value already in the environment.
    void SetUp() override { setenv("CUPS_SERVER", "/nonexistent-folder/cups.sock", 1); }
};
// Runs at static initialisation; gtest owns the environment from here and calls its SetUp before
// the first test.
[[maybe_unused]] ::testing::Environment* const g_pNoPrintServer = ::testing::AddGlobalTestEnvironment(new NoPrintServer);

} // namespace

void PaperFixture::SetUp()
{
    FormViewFixture::SetUp();
    m_strPdf = m_dir.filePath("druck.pdf").toStdString();
    setenv("ZENTAVO_PRINT_TO_PDF", m_strPdf.c_str(), 1);
    // The lambda captures this, so TearDown must remove the hook before the fixture goes away.
    // Kinds other than message boxes are declined with false.
    AfxSetModalHook([this](const AfxModalRequest& r, AfxModalAnswer& a) {
        if (r.kind != AfxModalKind::MessageBox)
            return false;
        m_boxes.push_back(r);
        a.nResult = IDOK;
        return true;
    });
}

void PaperFixture::TearDown()
{
    AfxSetModalHook(nullptr);
    unsetenv("ZENTAVO_PRINT_TO_PDF");
    FormViewFixture::TearDown();
}

void PaperFixture::Print()
{
    // Without this, a print that writes no file would leave the previous job's pages to be read
    // back.
    std::remove(m_strPdf.c_str());
    m_pView->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr);
}

int PaperFixture::Pages() const
{
    return PdfPageCount(m_strPdf);
}

std::vector<std::vector<PdfWord>> PaperFixture::PageWords() const
{
    // A negative page count is clamped to zero, which gives an empty result.
    std::vector<std::vector<PdfWord>> pages(size_t(std::max(Pages(), 0)));
    for (PdfWord word : ReadPdfWords(m_strPdf)) {
        // Converted so the words compare directly with the tests' Windows-1252 literals.
        word.text = AfxUtf8ToCp1252(word.text);
        // Words whose page number lies outside 1 to the page count are dropped.
        if (word.page >= 1 && size_t(word.page) <= pages.size())
            pages[size_t(word.page - 1)].push_back(word);
    }
    return pages;
}

std::vector<PdfWord> PaperFixture::Words(int nPage) const
{
    const std::vector<std::vector<PdfWord>> pages = PageWords();
    // Reads the whole PDF again on each call; a page outside the range gives an empty list.
    return nPage >= 1 && size_t(nPage) <= pages.size() ? pages[size_t(nPage - 1)] : std::vector<PdfWord>{};
}

std::string PageText(const std::vector<PdfWord>& words)
{
    std::string strText;
    for (const PdfWord& word : words)
        strText += (strText.empty() ? "" : " ") + word.text;
    return strText;
}

void PaperFixture::FillSlot(int nSlot, const char* pszDescription, const char* pszQtyUnit, const char* pszUnitPrice,
                            const char* pszLinePrice)
{
    m_pView->m_form.m_strDescLine1[nSlot] = pszDescription;
    m_pView->m_form.m_strQtyUnit[nSlot] = pszQtyUnit;
    m_pView->m_form.m_strUnitPrice[nSlot] = pszUnitPrice;
    m_pView->m_form.m_strLinePrice[nSlot] = pszLinePrice;
}

void PaperFixture::ConfirmReminder(int nFormMode)
{
    // The form mode and number line must be set before FillReminderValues runs.
    g_nFormMode = nFormMode;
    g_strInvoiceNumberLine = "Rechnungsnummer: 1000";
    FillReminderValues();
}

PaperPlace FindPhrase(const std::vector<PdfWord>& words, const std::string& strPhrase)
{
    const std::vector<std::string> parts = Split(strPhrase);
    PaperPlace place;
    // An empty phrase never matches, and a phrase with more words than the page does not enter the
    // loop. The first match wins.
    for (size_t i = 0; !parts.empty() && i + parts.size() <= words.size(); ++i) {
        bool bMatch = true;
        for (size_t j = 0; j < parts.size() && bMatch; ++j)
            bMatch = words[i + j].text == parts[j];
        if (!bMatch)
            continue;
        const PdfWord& first = words[i];
        const PdfWord& last = words[i + parts.size() - 1];
        // The em size is the box height over ascent plus descent. For example, a 12.55 pt box is
        // 4.428 mm, and 4.428 / 1.107 gives an em of 4 mm, so nCharHeight is 40.
        const double emMm = (first.yMax - first.yMin) / kPointsPerMm / (kAscent + kDescent);
        place.bFound = true;
        // For example, xMin 36.85 pt is 13 mm, and (13 − 5) × 10 gives 80.
        place.xLeft = (first.xMin / kPointsPerMm - kPrintableOffsetMm) * 10;
        place.xRight = (last.xMax / kPointsPerMm - kPrintableOffsetMm) * 10;
        // yMax is taken as the box's lower edge, measured down from the page top; the baseline
        // lies one descent above it. For example, yMax 220.864 mm with a 4 mm em gives 220.864 −
        // 0.864 − 5 = 215, which becomes −2150.
        place.yBaseline = -(first.yMax / kPointsPerMm - kDescent * emMm - kPrintableOffsetMm) * 10;
        place.nCharHeight = emMm * 10;
        return place;
    }
    return place;
}
