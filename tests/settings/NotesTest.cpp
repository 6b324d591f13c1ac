// The notes: one page's file read and written back without its line breaks multiplying, the
// dialog's pages, captions and clearing, and the printout of the page shown.
#include "settings/NoteFile.h"
#include "settings/NotizenDlg.h"
#include "shell/ProgramStateReset.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/failingpdf.h"

#include "DialogText.h"
#include "FailureSweep.h"
#include "tests/platform/print/PdfReader.h"
#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace zentavo;

namespace {

// Page 1's file by the full path the code under test takes; it is the same file
// InData("Notiz1.dat") writes.
const char kNote1[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Notiz1.dat";

// One read case: the bytes on disk and the text ReadNoteFile must give for them.
struct NoteFileCase {
    const char* pszName;
    const char* pszOnDisk;
    const char* pszRead;
};

class NoteFileRead : public ::testing::TestWithParam<NoteFileCase> {};

TEST_P(NoteFileRead, EndsEveryLineWithCrLfAndWritesBackWhatItRead)
{
    const NoteFileCase& c = GetParam();
    Put(InData("Notiz1.dat"), c.pszOnDisk);
    CString strText;
    // Reading ends a last line that lacks CRLF with one and keeps empty lines as they are.
    ReadNoteFile(kNote1, strText);
    EXPECT_EQ(strText, CString(c.pszRead));
    // Three rounds of writing and reading again: the write puts back exactly the text read, so no
    // round adds a line break to the file or to the text.
    for (int nRound = 0; nRound < 3; ++nRound) {
        WriteNoteFile(kNote1, strText);
        CString strAgain;
        ReadNoteFile(kNote1, strAgain);
        EXPECT_EQ(strAgain, CString(c.pszRead)) << nRound;
        EXPECT_EQ(Content(InData("Notiz1.dat")), c.pszRead) << nRound;
    }
}

// An empty file stays empty with no CRLF added, and a byte above 127 passes unchanged both ways.
INSTANTIATE_TEST_SUITE_P(Table, NoteFileRead, ::testing::Values(
    NoteFileCase{"empty", "", ""},
    NoteFileCase{"last_line_without_end", "a\r\nb", "a\r\nb\r\n"},
    NoteFileCase{"ended_lines", "a\r\nb\r\n", "a\r\nb\r\n"},
    NoteFileCase{"empty_lines_stay", "a\r\n\r\n\r\nb\r\n", "a\r\n\r\n\r\nb\r\n"},
    NoteFileCase{"euro_byte", "12 \x80\r\n", "12 \x80\r\n"}),
    [](const ::testing::TestParamInfo<NoteFileCase>& info) { return std::string(info.param.pszName); });

TEST(NoteFileMissing, IsTheFrameworksFileError)
{
    CString strText;
    int nCause = CFileException::none;
    // With a folder that does not exist, ReadNoteFile throws the framework's CFileException
    // pointer, which the catcher must Delete; nCause starts at none, so a read that does not throw
    // fails the check.
    try {
        ReadNoteFile("C:\\fehlt\\Notiz1.dat", strText);
    } catch (CFileException* pError) {
        nCause = pError->m_cause;
        pError->Delete();
    }
    EXPECT_EQ(nCause, CFileException::badPath);
}

// Notes of 3.9 MB near the read bound, of 1.3 million short lines or of one long line.
std::string ShortLinesNote()
{
    // Three bytes a line, one letter and CRLF, up to 3,900,000 bytes, which makes 1,300,000 ended
    // lines.
    std::string page;
    for (int n = 0; page.size() < 3900000; ++n)
        page += std::string(1, char('a' + n % 26)) + "\r\n";
    return page;
}

std::string OneLineNote()
{
    // The phrase repeats past 3,900,000 bytes with no break, then one CRLF ends the single line.
    std::string page;
    while (page.size() < 3900000)
        page += "Lieferung an Kunde, Rückruf erbeten ";
    return page + "\r\n";
}

// The processor's seconds for a note's read, which other programs on a loaded machine do not
// stretch as they stretch the clock's.
double SecondsToRead(const std::string& page)
{
    // The text read is also compared with the page, so a fast read that loses bytes fails.
    Put(InData("Notiz1.dat"), page);
    CString strText;
    const std::clock_t start = std::clock();
    ReadNoteFile(kNote1, strText);
    const double dSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(strText.str(), page);
    return dSeconds;
}

// A note costs its bytes, not its lines. The two shapes take turns, so that a busy spell of the
// machine falls on both alike, and the best of each is compared.
TEST(NoteFileShapes, ManyShortLinesReadAsQuicklyAsOneLongLine)
{
    const std::string shortLines = ShortLinesNote(), oneLine = OneLineNote();
    // Both times start far above any real read, so the first round sets them.
    double dShortLines = 1e9, dOneLine = 1e9;
    for (int nRound = 0; nRound < 3; ++nRound) {
        dShortLines = std::min(dShortLines, SecondsToRead(shortLines));
        dOneLine = std::min(dOneLine, SecondsToRead(oneLine));
    }
    // The one-line time gets a floor of 0.01 s, so a very fast read does not make the bound too
    // tight to meet; the short lines may take up to three times that.
    EXPECT_LT(dShortLines, 3 * std::max(dOneLine, 0.01)) << dShortLines << " s against " << dOneLine << " s";
}

// Three pages whose files hold "Seite n" with CRLF and whose caption files hold "Notiz n", so
// every page and caption can be told apart.
class NotesDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterZentavoResources(); }
    void SetUp() override
    {
        ResetProgramState();
        for (int i = 1; i <= 3; ++i) {
            Put(InData("Notiz" + std::to_string(i) + ".dat"), "Seite " + std::to_string(i) + "\r\n");
            Put(InData("ButtonNotiz" + std::to_string(i) + ".dat"), "Notiz " + std::to_string(i));
        }
        m_dlg.m_strBasePath = "C:\\Users\\Public";
    }

    CNotizenDlg m_dlg;
};

TEST_F(NotesDialog, SwitchingSavesThePageLeftAndCancelKeepsWhatWasSaved)
{
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        EXPECT_EQ(ItemText(dlg, IDC_NOTES_TITLE), CString("Notiz 1"));
        EXPECT_EQ(ItemText(dlg, IDC_NOTES_PAGE_2), CString("Notiz 2"));
        // Clicking another page loads its text and shows its caption as the title.
        AfxTestClick(&dlg, IDC_NOTES_PAGE_2);
        EXPECT_EQ(ItemText(dlg, IDC_NOTES_TEXT), CString("Seite 2\r\n"));
        EXPECT_EQ(ItemText(dlg, IDC_NOTES_TITLE), CString("Notiz 2"));
        dlg.SetDlgItemText(IDC_NOTES_TEXT, "zwei geändert");
        // Leaving page 2 saves its text as typed, with no CRLF added.
        AfxTestClick(&dlg, IDC_NOTES_PAGE_3);
        dlg.SetDlgItemText(IDC_NOTES_TEXT, "drei geändert");
        // Cancel drops the unsaved change to page 3, and page 1 was never changed, so both files
        // keep their old text.
        AfxTestClick(&dlg, IDCANCEL);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Content(InData("Notiz2.dat")), "zwei geändert");
    EXPECT_EQ(Content(InData("Notiz3.dat")), "Seite 3\r\n");
    EXPECT_EQ(Content(InData("Notiz1.dat")), "Seite 1\r\n");
}

TEST_F(NotesDialog, ThePageShownChosenAgainIsReloadedAndOkSavesIt)
{
    CTestScript script;
    CString strReloaded;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_NOTES_TEXT, "verworfen");
        // Choosing the page already shown reads its file again and drops the typed text without
        // saving it.
        AfxTestClick(&dlg, IDC_NOTES_PAGE_1);
        strReloaded = ItemText(dlg, IDC_NOTES_TEXT);
        dlg.SetDlgItemText(IDC_NOTES_TEXT, "behalten");
        // OK saves the page shown.
        AfxTestClick(&dlg, IDOK);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDOK);
    EXPECT_EQ(strReloaded, CString("Seite 1\r\n"));
    EXPECT_EQ(Content(InData("Notiz1.dat")), "behalten");
}

// A page of 100 KB is an ordinary note: shown, left and saved again, it stays byte for byte.
TEST_F(NotesDialog, ALongPageIsSavedBackWhole)
{
    // Lines of about 60 bytes with CRLF and non-ASCII letters, up to 100 KB.
    std::string page;
    for (int n = 0; page.size() < 100 * 1024; ++n)
        page += "Zeile " + std::to_string(n) + ": Termin mit Herrn Müller wegen der Lieferung\r\n";
    Put(InData("Notiz1.dat"), page);
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        // Leaving the page saves it, and coming back reads it again; OK saves it once more, and
        // the file must not change.
        AfxTestClick(&dlg, IDC_NOTES_PAGE_2);
        AfxTestClick(&dlg, IDC_NOTES_PAGE_1);
        AfxTestClick(&dlg, IDOK);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDOK);
    EXPECT_EQ(Content(InData("Notiz1.dat")), page);
}

// A note far longer than the field: 20,000 lines "Zeile 00000" to "Zeile 19999".
std::string LongPage()
{
    // Each line is 13 bytes, so the page has 260,000 bytes; the 16-byte buffer holds a line and
    // its NUL.
    std::string page;
    char line[16];
    for (int n = 0; n < 20000; ++n) {
        std::snprintf(line, sizeof line, "Zeile %05d\r\n", n);
        page += line;
    }
    return page;
}

int FirstLineShown(CDialog& dlg)
{
    // EM_GETFIRSTVISIBLELINE gives the zero-based index of the top line the edit shows.
    return int(dlg.GetDlgItem(IDC_NOTES_TEXT)->SendMessage(EM_GETFIRSTVISIBLELINE));
}

// One long-page case: what is done to the note field, and a function giving the bytes the file
// must hold after OK.
struct NoteHandsCase {
    const char* pszName;
    std::function<void(CDialog&)> hands;   // on the note field, before "Übernehmen"
    std::string (*saved)();
};

// Lets gtest print a row by its name, since its function members have no readable form.
void PrintTo(const NoteHandsCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class NotesLongPage : public NotesDialog, public ::testing::WithParamInterface<NoteHandsCase> {};

// The note field answers a person's hands on a long note as a Windows edit does, and
// "Übernehmen" saves what they made of it.
TEST_P(NotesLongPage, TheKeysWheelUndoAndMenuReachTheWholeNote)
{
    // The 20,000-line page is the starting file for every case.
    Put(InData("Notiz1.dat"), LongPage());
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        GetParam().hands(dlg);
        AfxTestClick(&dlg, IDOK);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDOK);
    const std::string saved = Content(InData("Notiz1.dat")), expected = GetParam().saved();
    // The first differing byte is found, so a failure shows 20 bytes of each side from there
    // instead of 260,000.
    const size_t at = size_t(std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end()).first - saved.begin());
    EXPECT_TRUE(saved == expected) << "from byte " << at << " of " << saved.size() << " the file holds \"" << saved.substr(at, 20)
                                   << "\", not \"" << expected.substr(at, 20) << "\" of " << expected.size();
}

// The page with its last bytes taken off, or its first.
template <size_t nBytes>
std::string WithoutLast()
{
    // The bytes are counted in the file's text, where CRLF counts as two.
    const std::string page = LongPage();
    return page.substr(0, page.size() - nBytes);
}

template <size_t nBytes>
std::string WithoutFirst()
{
    return LongPage().substr(nBytes);
}

std::string EmptyPage()
{
    return "";
}

INSTANTIATE_TEST_SUITE_P(Table, NotesLongPage, ::testing::Values(
    NoteHandsCase{"strg_ende_reaches_the_end", [](CDialog& d) {
        // Ctrl+End puts the caret after the last CRLF and scrolls to the end. The first Backspace
        // removes CR and LF together and the next two remove "99", four bytes in all.
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_END, TRUE);
        EXPECT_GT(FirstLineShown(d), 19900);
        for (int i = 0; i < 3; ++i)
            AfxTestKey(&d, IDC_NOTES_TEXT, VK_BACK);
    }, WithoutLast<4>},
    NoteHandsCase{"strg_pos1_goes_back_to_the_start", [](CDialog& d) {
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_END, TRUE);
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_HOME, TRUE);
        EXPECT_EQ(FirstLineShown(d), 0);
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_DELETE);
    }, WithoutFirst<1>},
    NoteHandsCase{"bild_ab_turns_a_page", [](CDialog& d) {
        // Page Down moves the same number of lines each time, and Page Up goes back that number;
        // nothing is changed, so the file is the page as read.
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_NEXT);
        const int nPage = FirstLineShown(d);
        EXPECT_GT(nPage, 5);
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_NEXT);
        EXPECT_EQ(FirstLineShown(d), 2 * nPage);
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_PRIOR);
        EXPECT_EQ(FirstLineShown(d), nPage);
    }, LongPage},
    NoteHandsCase{"the_wheel_scrolls_three_lines_a_notch", [](CDialog& d) {
        AfxTestWheel(&d, IDC_NOTES_TEXT, -2 * WHEEL_DELTA);
        EXPECT_EQ(FirstLineShown(d), 6);
    }, LongPage},
    NoteHandsCase{"strg_z_takes_the_change_back", [](CDialog& d) {
        // After three Backspaces the field lacks the last four bytes, and one Ctrl+Z restores all
        // of them.
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_END, TRUE);
        for (int i = 0; i < 3; ++i)
            AfxTestKey(&d, IDC_NOTES_TEXT, VK_BACK);
        EXPECT_TRUE(ItemText(d, IDC_NOTES_TEXT).str() == WithoutLast<4>());
        AfxTestKey(&d, IDC_NOTES_TEXT, 'Z', TRUE);
    }, LongPage},
    NoteHandsCase{"alt_ruecktaste_makes_it_again", [](CDialog& d) {
        // One Backspace takes the last CRLF. The edit's single undo toggles, so the first
        // Alt+Backspace puts the CRLF back and the second takes it out again.
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_END, TRUE);
        AfxTestKey(&d, IDC_NOTES_TEXT, VK_BACK);
        AfxTestAltKey(&d, IDC_NOTES_TEXT, VK_BACK);
        AfxTestAltKey(&d, IDC_NOTES_TEXT, VK_BACK);
    }, WithoutLast<2>},
    NoteHandsCase{"a_double_click_and_loeschen_take_the_first_word", [](CDialog& d) {
        // A double-click near the top left selects the first word with its following space, "Zeile
        // ", and Löschen removes those six bytes.
        AfxTestDoubleClick(&d, IDC_NOTES_TEXT, POINT{8, 8});
        AfxTestContextMenu(&d, IDC_NOTES_TEXT, "Löschen");
    }, WithoutFirst<6>},
    NoteHandsCase{"alles_markieren_and_loeschen_empty_it", [](CDialog& d) {
        // Selecting everything and deleting it leaves the field empty, and OK writes an empty
        // file.
        AfxTestContextMenu(&d, IDC_NOTES_TEXT, "Alles markieren");
        AfxTestContextMenu(&d, IDC_NOTES_TEXT, "Löschen");
    }, EmptyPage},
    NoteHandsCase{"rueckgaengig_in_the_menu_brings_it_back", [](CDialog& d) {
        // Rückgängig after deleting everything restores the whole page.
        AfxTestContextMenu(&d, IDC_NOTES_TEXT, "Alles markieren");
        AfxTestContextMenu(&d, IDC_NOTES_TEXT, "Löschen");
        EXPECT_EQ(ItemText(d, IDC_NOTES_TEXT), CString());
        AfxTestContextMenu(&d, IDC_NOTES_TEXT, "Rückgängig");
    }, LongPage}),
    [](const ::testing::TestParamInfo<NoteHandsCase>& info) { return std::string(info.param.pszName); });

// A note of 1.3 million short lines near the read bound opens whole, its end in reach, and is
// saved back byte for byte.
TEST_F(NotesDialog, ANoteOfManyShortLinesIsShownWholeAndSavedBack)
{
    const std::string page = ShortLinesNote();
    Put(InData("Notiz1.dat"), page);
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        auto* pNote = static_cast<CEdit*>(dlg.GetDlgItem(IDC_NOTES_TEXT));
        // 1,300,000 ended lines make 1,300,001 edit lines, the last one empty; Ctrl+End puts the
        // caret on that line, index 1,300,000, and scrolls it into view.
        EXPECT_EQ(pNote->GetLineCount(), 1300001);
        AfxTestKey(&dlg, IDC_NOTES_TEXT, VK_END, TRUE);
        EXPECT_EQ(pNote->LineFromChar(), 1300000);
        EXPECT_GT(FirstLineShown(dlg), 1299900);
        AfxTestClick(&dlg, IDOK);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDOK);
    // OK writes the page back byte for byte despite its size.
    EXPECT_TRUE(Content(InData("Notiz1.dat")) == page);
}

// One sequence of steps on a page not shown whole, and the captions of every message it brings, in
// order.
struct NulNoteCase {
    const char* pszName;
    std::vector<std::pair<int, const char*>> steps;   // a click, or text put into the note field first
    std::vector<const char*> captions;
};

// A page the note field cannot show whole: cut at a NUL byte, or empty for a file over the read bound.
struct PageNotShownWhole {
    const char* pszName;
    std::string (*page)();
    const char* pszShown;
    const char* pszTold;      // in the message as the page is shown
    const char* pszRefused;   // in the message when it would be saved
};

std::string PageWithNul()
{
    static const char kPage[] = "Zeile eins\r\nvor\0nach\r\nZeile drei\r\n";
    return std::string(kPage, sizeof kPage - 1);
}

std::string PageOverTheBound()
{
    // 4 MiB of one letter and a CRLF, just above the 4 MB the message names.
    return std::string(4 << 20, 'x') + "\r\n";
}

void PrintTo(const PageNotShownWhole& kind, std::ostream* pOut)
{
    *pOut << kind.pszName;
}

void PrintTo(const NulNoteCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class NotesNotShownWhole : public NotesDialog,
                           public ::testing::WithParamInterface<std::tuple<PageNotShownWhole, NulNoteCase>> {};

// The note field ends the text at the NUL, and the read stops at the bound: saved from there, the
// rest of the file would be gone.
TEST_P(NotesNotShownWhole, ThePageIsShownWithAMessageAndItsFileIsNeverCut)
{
    // Each page kind runs with each step sequence.
    const auto& [kind, c] = GetParam();
    const std::string page = kind.page();
    Put(InData("Notiz1.dat"), page);
    CTestScript script;
    // This answer is queued before the dialog runs because the message comes as the dialog opens.
    script.MessageBox(IDOK);   // the page shown as the dialog opens
    CString strShown;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        strShown = ItemText(dlg, IDC_NOTES_TEXT);
        // A step with text types it into the field before its click; a step with null text only
        // clicks.
        for (const auto& [nID, pszText] : c.steps) {
            if (pszText)
                dlg.SetDlgItemText(IDC_NOTES_TEXT, pszText);
            AfxTestClick(&dlg, nID);
        }
        AfxTestClick(&dlg, IDCANCEL);
    });
    // Answers for the later boxes: Yes to the clear question, so the clear goes ahead and is
    // refused, and OK to the others; index 0 was answered above.
    for (size_t i = 1; i < c.captions.size(); ++i)
        script.MessageBox(std::string(c.captions[i]) == "Notizen löschen..." ? IDYES : IDOK);
    m_dlg.DoModal();
    EXPECT_EQ(strShown, CString(kind.pszShown));
    // Whatever the steps do, the file keeps every byte.
    EXPECT_TRUE(Content(InData("Notiz1.dat")) == page);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), c.captions.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].strCaption, CString(c.captions[i])) << i;
        // Each save refusal gives the reason the page cannot be saved.
        if (boxes[i].strCaption == "Fehler: Datei Speichern") {
            EXPECT_GE(boxes[i].strText.Find(kind.pszRefused), 0) << boxes[i].strText.GetString();
        }
    }
    // The first box tells why the page is not shown whole.
    EXPECT_GE(boxes[0].strText.Find(kind.pszTold), 0) << boxes[0].strText.GetString();
}

// With nothing typed, OK or a page switch brings no save refusal, and coming back to the page
// shows the load message again; typing or clearing is refused. 2 kinds by 5 sequences make 10 runs
// named kind_sequence.
INSTANTIATE_TEST_SUITE_P(Table, NotesNotShownWhole, ::testing::Combine(::testing::Values(
    PageNotShownWhole{"nul", PageWithNul, "Zeile eins\r\nvor", "in Zeile 2 ein Nullzeichen", "enthält ein Nullzeichen"},
    PageNotShownWhole{"over_the_bound", PageOverTheBound, "",
                      "Die Notiz \"Notiz 1\" ist größer als 4 MB\nund kann nicht angezeigt werden:\n"
                      "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Notiz1.dat\n", "größer\nals 4 MB"}), ::testing::Values(
    NulNoteCase{"uebernehmen", {{IDOK, nullptr}}, {"Fehler: Datei Laden"}},
    NulNoteCase{"notiz_2", {{IDC_NOTES_PAGE_2, nullptr}}, {"Fehler: Datei Laden"}},
    NulNoteCase{"notiz_2_and_back", {{IDC_NOTES_PAGE_2, nullptr}, {IDC_NOTES_PAGE_1, nullptr}, {IDOK, nullptr}},
                {"Fehler: Datei Laden", "Fehler: Datei Laden"}},
    NulNoteCase{"typed_then_uebernehmen", {{IDOK, "Zeile eins geändert"}}, {"Fehler: Datei Laden", "Fehler: Datei Speichern"}},
    NulNoteCase{"cleared", {{IDC_NOTES_CLEAR, nullptr}}, {"Fehler: Datei Laden", "Notizen löschen...", "Fehler: Datei Speichern"}})),
    [](const ::testing::TestParamInfo<std::tuple<PageNotShownWhole, NulNoteCase>>& info) {
        return std::string(std::get<0>(info.param).pszName) + "_" + std::get<1>(info.param).pszName;
    });

// An answer to the clear question and what page 2's file must hold after it.
struct ClearCase {
    const char* pszName;
    int nAnswer;
    const char* pszAfter;
};

class NotesClear : public NotesDialog, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(NotesClear, EmptiesTheShownPageAtOnceOnlyOnYes)
{
    const ClearCase& c = GetParam();
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        // Page 2 is shown, so the clear must touch that page and no other.
        AfxTestClick(&dlg, IDC_NOTES_PAGE_2);
        AfxTestClick(&dlg, IDC_NOTES_CLEAR);
        // Cancel follows the clear, so after Yes the file is already empty without OK.
        AfxTestClick(&dlg, IDCANCEL);
    });
    script.MessageBox(c.nAnswer);
    m_dlg.DoModal();
    EXPECT_EQ(Content(InData("Notiz2.dat")), c.pszAfter);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Notizen löschen..."));
    // Only the first 45 characters of the question are compared: its first line with its padding.
    EXPECT_EQ(script.MessageBoxes()[0].strText.Left(45), CString("Wollen Sie die aktuell angezeigten Notizen  \n"));
}

INSTANTIATE_TEST_SUITE_P(Table, NotesClear, ::testing::Values(ClearCase{"yes", IDYES, ""}, ClearCase{"no", IDNO, "Seite 2\r\n"}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.pszName); });

TEST_F(NotesDialog, RenamedCaptionsAreSavedAndShownAtOnce)
{
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        // The caption fields stay hidden until Rename; Rename shows them and hides itself.
        EXPECT_FALSE(dlg.GetDlgItem(IDC_NOTES_CAPTION_1)->IsWindowVisible());
        AfxTestClick(&dlg, IDC_NOTES_RENAME);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_NOTES_CAPTION_1)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_NOTES_RENAME)->IsWindowVisible());
        dlg.SetDlgItemText(IDC_NOTES_CAPTION_1, "Lieferanten");
        // Saving the captions writes the caption file, renames the page button and the title at
        // once and hides the save button; the later Cancel does not take this back.
        AfxTestClick(&dlg, IDC_NOTES_SAVE_CAPTIONS);
        EXPECT_EQ(ItemText(dlg, IDC_NOTES_PAGE_1), CString("Lieferanten"));
        EXPECT_EQ(ItemText(dlg, IDC_NOTES_TITLE), CString("Lieferanten"));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_NOTES_SAVE_CAPTIONS)->IsWindowVisible());
        AfxTestClick(&dlg, IDCANCEL);
    });
    m_dlg.DoModal();
    EXPECT_EQ(Content(InData("ButtonNotiz1.dat")), "Lieferanten");
    // A caption left unchanged keeps its file's text.
    EXPECT_EQ(Content(InData("ButtonNotiz2.dat")), "Notiz 2");
}

// A save of what was typed that fails (a folder stands in the file's place) is reported with the
// file, keeps the dialog where it was with the input, and succeeds when tried again.
struct UnsavedCase {
    const char* pszName;
    const char* pszBlocked;                     // the file that cannot be written
    bool bAsks;                                 // each try asks first
    std::function<void(CDialog&)> type;         // the input
    std::function<void(CDialog&)> save;         // the try
    std::function<void(CDialog&)> expectKept;   // the dialog after the failed try
    const char* pszSaved;                       // the blocked file after the second try
    bool bSaveEnds = false;                     // a try that succeeds ends the dialog
};

class NotesUnsaved : public NotesDialog, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(NotesUnsaved, IsReportedAndTheInputStaysForAnotherTry)
{
    const UnsavedCase& c = GetParam();
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        c.type(dlg);
        // The blocked file's old content is kept, so it can be put back as a file before the
        // second try.
        const std::string old = Content(InData(c.pszBlocked));
        PutFolderInPlaceOf(InData(c.pszBlocked));
        c.save(dlg);
        c.expectKept(dlg);
        std::filesystem::remove_all(Native(InData(c.pszBlocked)));
        Put(InData(c.pszBlocked), old);
        c.save(dlg);
        // A successful OK has already closed the dialog; any other case ends with Cancel.
        if (!c.bSaveEnds)
            AfxTestClick(&dlg, IDCANCEL);
    });
    // A clear asks before each try, so its answers are Yes, OK for the refusal, then Yes again;
    // the other cases have only the refusal.
    for (int nAnswer : c.bAsks ? std::vector<int>{IDYES, IDOK, IDYES} : std::vector<int>{IDOK})
        script.MessageBox(nAnswer);
    EXPECT_EQ(m_dlg.DoModal(), c.bSaveEnds ? IDOK : IDCANCEL);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    // The first save refusal must exist and name the blocked file under the data folder.
    const auto failed = std::find_if(boxes.begin(), boxes.end(),
                                     [](const AfxModalRequest& box) { return box.strCaption == "Fehler: Datei Speichern"; });
    ASSERT_NE(failed, boxes.end());
    EXPECT_NE(failed->strText.Find(CString("Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\") + c.pszBlocked +
                                   " wurde verweigert."),
              -1)
        << failed->strText;
    EXPECT_NE(failed->strText.Find("nicht gespeichert"), -1);
    // The second try wrote what was typed, or emptied the page in the clear case.
    EXPECT_EQ(Content(InData(c.pszBlocked)), c.pszSaved);
}

// A failed page switch stays on page 1 with the typed text, a failed clear leaves the text in the
// field, and a failed caption save keeps the save button and the inputs.
INSTANTIATE_TEST_SUITE_P(Table, NotesUnsaved, ::testing::Values(
    UnsavedCase{"ok", "Notiz1.dat", false,
                [](CDialog& d) { d.SetDlgItemText(IDC_NOTES_TEXT, "neu getippt"); },
                [](CDialog& d) { AfxTestClick(&d, IDOK); },
                [](CDialog& d) {
                    EXPECT_EQ(ItemText(d, IDC_NOTES_TEXT), CString("neu getippt"));
                },
                "neu getippt", true},
    UnsavedCase{"switching_pages", "Notiz1.dat", false,
                [](CDialog& d) { d.SetDlgItemText(IDC_NOTES_TEXT, "neu getippt"); },
                [](CDialog& d) { AfxTestClick(&d, IDC_NOTES_PAGE_2); },
                [](CDialog& d) {
                    EXPECT_EQ(ItemText(d, IDC_NOTES_TITLE), CString("Notiz 1"));
                    EXPECT_EQ(ItemText(d, IDC_NOTES_TEXT), CString("neu getippt"));
                },
                "neu getippt"},
    UnsavedCase{"clearing", "Notiz1.dat", true,
                [](CDialog&) {},
                [](CDialog& d) { AfxTestClick(&d, IDC_NOTES_CLEAR); },
                [](CDialog& d) { EXPECT_EQ(ItemText(d, IDC_NOTES_TEXT), CString("Seite 1\r\n")); },
                ""},
    UnsavedCase{"captions", "ButtonNotiz2.dat", false,
                [](CDialog& d) {
                    AfxTestClick(&d, IDC_NOTES_RENAME);
                    d.SetDlgItemText(IDC_NOTES_CAPTION_1, "Lieferanten");
                    d.SetDlgItemText(IDC_NOTES_CAPTION_2, "Kunden");
                },
                [](CDialog& d) { AfxTestClick(&d, IDC_NOTES_SAVE_CAPTIONS); },
                [](CDialog& d) {
                    EXPECT_TRUE(d.GetDlgItem(IDC_NOTES_SAVE_CAPTIONS)->IsWindowVisible());
                    EXPECT_EQ(ItemText(d, IDC_NOTES_CAPTION_2), CString("Kunden"));
                    EXPECT_EQ(ItemText(d, IDC_NOTES_PAGE_1), CString("Notiz 1"));
                    // The caption written before the failed one has its old text again.
                    EXPECT_EQ(Content(InData("ButtonNotiz1.dat")), "Notiz 1");
                },
                "Kunden"}),
    [](const ::testing::TestParamInfo<UnsavedCase>& info) { return std::string(info.param.pszName); });

// OK with the disk failing at each step of saving the page, once or from then on: the page's file
// stays as it was and the text stays in the field; OK again saves it.
TEST_F(NotesDialog, OkFailingAtEachStepOfTheSaveKeepsTheOldPage)
{
    // The first run counts the disk steps of a successful OK with nothing typed.
    long nPoints = 0;
    {
        CTestScript script;
        script.Dialog(IDD_NOTES, [&](CDialog& dlg) { nPoints = FailurePointsOf([&] { AfxTestClick(&dlg, IDOK); }); });
        ASSERT_EQ(m_dlg.DoModal(), IDOK);
    }
    ASSERT_GT(nPoints, 0);
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            // The page's file goes back to its old text before each run.
            Put(InData("Notiz1.dat"), "Seite 1\r\n");
            CTestScript script;
            script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
                dlg.SetDlgItemText(IDC_NOTES_TEXT, "neu getippt");
                FailingAt(nAt, bPersistent, [&] { AfxTestClick(&dlg, IDOK); });
                // Even a failure that lasts leaves the one file old, and the typed text stays in
                // the field.
                EXPECT_EQ(Content(InData("Notiz1.dat")), "Seite 1\r\n") << where;
                EXPECT_EQ(ItemText(dlg, IDC_NOTES_TEXT), CString("neu getippt")) << where;
                // Outside FailingAt the disk works again, so this OK saves and closes the dialog.
                AfxTestClick(&dlg, IDOK);
            });
            script.MessageBox(IDOK);
            EXPECT_EQ(m_dlg.DoModal(), IDOK) << where;
            ASSERT_EQ(script.MessageBoxes().size(), 1u) << where;
            EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Fehler: Datei Speichern")) << where;
            EXPECT_EQ(Content(InData("Notiz1.dat")), "neu getippt") << where;
        }
    }
}

struct PrintCase {
    const char* pszName;
    int nLines;                 // lines "Zeile 1" ... of the page
    int nEmptyLine;             // a line left empty, 0 none
    int nPrintedLast;           // the last line on paper
};

class NotesPrint : public NotesDialog, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(NotesPrint, PrintsTheFirstTwentyLinesUnderTheCaption)
{
    const PrintCase& c = GetParam();
    std::string page;
    for (int i = 1; i <= c.nLines; ++i)
        page += (i == c.nEmptyLine ? std::string() : "Zeile" + std::to_string(i)) + "\r\n";
    Put(InData("Notiz1.dat"), page);
    const std::string pdf = Native("notizen.pdf").string();
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_NOTES_PRINT);
        AfxTestClick(&dlg, IDCANCEL);
    });
    // The print dialog answers with the PDF's path, so printing writes that file.
    script.PrintDialog(pdf.c_str());
    m_dlg.DoModal();
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    auto find = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    };
    // The title, the date label and the shown page's caption "Notiz" from "Notiz 1" must all be on
    // the page.
    ASSERT_NE(find("NOTIZ"), words.end());
    ASSERT_NE(find("DRUCKDATUM:"), words.end());
    ASSERT_NE(find("Notiz"), words.end()) << "the caption of the page shown";
    EXPECT_GT(find("NOTIZ")->yMin, find("DRUCKDATUM:")->yMin) << "the date stands above the title";
    for (int i = 1; i <= c.nLines; ++i) {
        // A line is on paper only if it is among the first nPrintedLast and is not the empty one.
        const bool bPrinted = i <= c.nPrintedLast && i != c.nEmptyLine;
        EXPECT_EQ(find("Zeile" + std::to_string(i)) != words.end(), bPrinted) << i;
    }
    // Lines 4 mm apart, 50 mm from the left of the printable area (the PDF page has 5 mm margins).
    const auto first = find("Zeile1");
    const auto second = find("Zeile2");
    // The spacing is checked only when both lines printed, which the empty-line-2 row skips. 4 mm
    // is about 11.3 pt and 55 mm about 155.9 pt, with 0.6 and 1.5 pt of slack.
    if (first != words.end() && second != words.end()) {
        EXPECT_NEAR(second->yMax - first->yMax, 4.0 * 72 / 25.4, 0.6);
        EXPECT_NEAR(first->xMin, 55.0 * 72 / 25.4, 1.5);
    }
}

// Twenty-five lines print only the first twenty; an empty line leaves a gap and the lines after it
// still print.
INSTANTIATE_TEST_SUITE_P(Table, NotesPrint, ::testing::Values(
    PrintCase{"three_lines", 3, 0, 3},
    PrintCase{"twenty_five_lines", 25, 0, 20},
    PrintCase{"an_empty_line_stays_blank", 5, 2, 5}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.pszName); });

class NotesPrintFailing : public NotesDialog, public ::testing::WithParamInterface<PdfTargetFailure> {};

// A PDF file that cannot be written, refused at the start or failing at its end, is told with the
// print's reason; what stood in its place stays as it was.
TEST_P(NotesPrintFailing, IsToldAndLeavesWhatStoodThere)
{
    // Some failure kinds can be made only by root and are skipped elsewhere.
    if (!CTestFailingPdf::CanMake(GetParam()))
        GTEST_SKIP() << "only root makes another account's link here";
    const std::filesystem::path pdf = Native("Ausdrucke/Notizen.pdf");
    std::optional<CTestFailingPdf> target;
    CTestScript script;
    script.Dialog(IDD_NOTES, [&](CDialog& dlg) {
        // The failing target is made while the dialog is open, before the print writes to it.
        target.emplace(pdf, GetParam());
        AfxTestClick(&dlg, IDC_NOTES_PRINT);
        AfxTestClick(&dlg, IDCANCEL);
    });
    script.PrintDialog(pdf.c_str());
    script.MessageBox(IDOK);
    m_dlg.DoModal();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    // The message must be the one the failing target gives for its kind, shown with an exclamation
    // icon and only OK.
    EXPECT_EQ(script.MessageBoxes()[0].strText, target->Message());
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Zentavo - Rechnung Drucken"));
    EXPECT_EQ(script.MessageBoxes()[0].nType, UINT(MB_ICONEXCLAMATION | MB_OK));
    EXPECT_TRUE(target->LeftAsItWas());
    // Printing leaves the note file as it was.
    EXPECT_EQ(Content(InData("Notiz1.dat")), "Seite 1\r\n");
}

// One run for each failure kind in kPdfTargetFailures, named by the test framework's name for that
// kind.
INSTANTIATE_TEST_SUITE_P(Table, NotesPrintFailing, ::testing::ValuesIn(kPdfTargetFailures),
                         [](const auto& info) { return std::string(AfxTestPdfFailureName(info.param)); });

}  // namespace
