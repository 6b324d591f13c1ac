// The letterhead and layout dialog on its own: the checks of its OK, the header line written only
// by an accepted OK, the VAT field's comma, the header colour and the logo import.
#include "settings/AdresseSaegewerkDlg.h"
#include "suite/ChangeJournal.h"
#include "settings/LayoutSettingFiles.h"
#include "shell/ProgramStateReset.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include "DialogText.h"
#include "FailureSweep.h"
#include "tests/shell/base/BmpBuilder.h"
#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

// Fixture for the layout dialog. Each test starts from a reset program state and a stopped clock,
// with an old header line and header colour on disk and a dialog whose members make up a complete
// letterhead.
class LayoutDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterZentavoResources(); }
    void SetUp() override
    {
        // Clears the state an earlier test left, then holds the clock at 0 so nothing a test
        // writes depends on the time; TearDown gives the real clock back.
        ResetProgramState();
        AfxUseManualClock(0);
        // The header line file holds "alt", so a test can tell a written header line from one left
        // alone; the colour file starts with three numbered lines.
        Put(InData("Kopfzeile.dat"), "alt");
        Put(InData("RGB-Kopfzeile.dat"), "1\r\n2\r\n3\r\n");
        // Together these values pass every check of OK, as the "complete" row shows, so each table
        // row changes only the field it tests.
        m_dlg.m_strBasePath = "C:\\Users\\Public";
        m_dlg.m_strCompanyName = "Holz Huber";
        m_dlg.m_strCompanyStreet = "Sägeweg 1";
        m_dlg.m_strCompanyTown = "72070 Tübingen";
        m_dlg.m_strCompanyPhone = "07071 1234";
        m_dlg.m_strIban = "DE02120300000000202051";
        m_dlg.m_strBic = "BYLADEM1001";
        m_dlg.m_strBankName = "Kreissparkasse";
        // Option 0 with a tax number set shows the tax number and has one, so the tax check
        // passes.
        m_dlg.m_nTaxIdOption = 0;
        m_dlg.m_strTaxNumber = "86/123/45678";
        m_dlg.m_strVatPercent = "19";
        m_dlg.m_strHeaderLine = "Holz aus der Region";
    }
    void TearDown() override { AfxUseRealClock(); }

    CAdresseSaegewerkDlg m_dlg;
};


// One row of the OK table: a change to the dialog's members before it opens, input typed into the
// open dialog, and the refusal captions OK must show; an empty list means OK accepts.
struct OkCase {
    const char* pszName;
    std::function<void(CAdresseSaegewerkDlg&)> change;   // before the run
    std::function<void(CDialog&)> type;                  // in the open dialog
    std::vector<const char*> captions;                   // of the refusals, in order
};

class LayoutOk : public LayoutDialog, public ::testing::WithParamInterface<OkCase> {};

TEST_P(LayoutOk, RefusesIncompleteFieldsAndWritesTheHeaderLineOnlyWhenAccepted)
{
    const OkCase& c = GetParam();
    c.change(m_dlg);
    CTestScript script;
    // Every row retypes the header line, so the header file tells whether OK wrote anything. A
    // refused OK leaves the dialog open for Cancel, while an accepted OK has already closed it.
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        Retype(dlg, IDC_LAYOUT_HEADER_LINE, "Neue Kopfzeile");
        c.type(dlg);
        AfxTestClick(&dlg, IDOK);
        if (!c.captions.empty())
            AfxTestClick(&dlg, IDCANCEL);
    });
    // One message box answer, OK, is queued for each expected refusal.
    for (size_t i = 0; i < c.captions.size(); ++i)
        script.MessageBox(IDOK);
    const INT_PTR nResult = m_dlg.DoModal();
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    // The count is asserted before the captions are compared, so an extra or missing refusal stops
    // the test here.
    ASSERT_EQ(boxes.size(), c.captions.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].strCaption, CString(c.captions[i])) << i;
    // Accepted rows close with IDOK and write "Neue Kopfzeile"; refused rows end by Cancel with
    // the file still "alt", so a refused OK writes no header line.
    EXPECT_EQ(nResult, c.captions.empty() ? IDOK : IDCANCEL);
    EXPECT_EQ(Content(InData("Kopfzeile.dat")), c.captions.empty() ? "Neue Kopfzeile" : "alt");
}

// Every file OK writes, each holding "alt".
std::vector<SuiteFile> PutLayoutFiles()
{
    // The four fixed files, then one file for each text setting and each on/off setting.
    std::vector<SuiteFile> files = {SuiteFile::HeaderLine, SuiteFile::VatRate, SuiteFile::TaxIdOption, SuiteFile::Layout};
    for (const LayoutTextSetting& setting : LayoutTextSettings())
        files.push_back(setting.file);
    for (const LayoutOnOffSetting& setting : LayoutOnOffSettings())
        files.push_back(setting.file);
    // remove_all also takes away a folder that PutFolderInPlaceOf left at a file's path, which Put
    // alone could not overwrite.
    for (SuiteFile file : files) {
        fs::remove_all(Native(InData(SuiteFileName(file))));
        Put(InData(SuiteFileName(file)), "alt");
    }
    // A change an earlier failed save could not put back is no part of the next try.
    fs::remove(Native(InData(kChangeJournalName)));
    // The list is built the same way on every call, so callers may take it from any call.
    return files;
}

// OK whose save fails at any one of its files (a folder stands in its place) names that file, stays
// open with the input and leaves every other file as it was; OK again saves them all.
TEST_F(LayoutDialog, OkThatCannotSaveOneFileSavesNoneAndStaysOpen)
{
    // The outer call yields the files to block in turn; the inner call puts every file back to
    // "alt" and drops the journal before each run.
    for (SuiteFile blocked : PutLayoutFiles()) {
        const std::vector<SuiteFile> files = PutLayoutFiles();
        const std::string blockedFile = InData(SuiteFileName(blocked));
        // A folder at the file's path makes the write of that one file fail with an access error.
        PutFolderInPlaceOf(blockedFile);
        CTestScript script;
        script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
            Retype(dlg, IDC_LAYOUT_HEADER_LINE, "Neue Kopfzeile");
            AfxTestClick(&dlg, IDOK);
            // The failed OK keeps the typed header line in its field, and every file but the
            // blocked one still holds "alt".
            EXPECT_EQ(ItemText(dlg, IDC_LAYOUT_HEADER_LINE), CString("Neue Kopfzeile"));
            for (SuiteFile file : files) {
                if (file == blocked)
                    continue;
                EXPECT_EQ(Content(InData(SuiteFileName(file))), "alt") << SuiteFileName(file) << " with " << blockedFile;
            }
            // The folder is replaced by a file again, so the second OK must save every file and
            // close the dialog.
            fs::remove_all(Native(blockedFile));
            Put(blockedFile, "alt");
            AfxTestClick(&dlg, IDOK);
        });
        // Only the first OK fails, so a single message box answer is queued.
        script.MessageBox(IDOK);
        EXPECT_EQ(m_dlg.DoModal(), IDOK) << blockedFile;
        const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << blockedFile;
        EXPECT_EQ(boxes[0].strCaption, CString("Fehler: Datei Speichern"));
        // The message names the blocked file by the path built from the dialog's base path, and
        // its text opens with the sentence that the settings were not saved.
        EXPECT_NE(boxes[0].strText.Find("Der Zugriff auf " + SuiteFilePath(m_dlg.m_strBasePath, blocked) + " wurde verweigert."), -1)
            << boxes[0].strText;
        EXPECT_EQ(boxes[0].strText.Find("Die Einstellungen konnten nicht gespeichert werden!"), 0);
        // After the second OK the new header line, the fixture's rate and the fixture's company
        // name are on disk.
        EXPECT_EQ(Content(InData("Kopfzeile.dat")), "Neue Kopfzeile");
        EXPECT_EQ(Content(InData("Mwst.dat")), "19");
        EXPECT_EQ(Content(InData("Adresse1Vorname.dat")), "Holz Huber");
    }
}

// OK with the disk failing at each step of its save in turn, once or from then on: the user is told,
// the dialog stays open, and every file is whole, old or new; a failure that passes leaves every
// file old.
TEST_F(LayoutDialog, OkFailingAtEachStepOfItsSaveLeavesWholeFiles)
{
    // The first run counts the disk steps of a successful OK; each one becomes a point to fail at
    // below.
    std::vector<SuiteFile> files = PutLayoutFiles();
    long nPoints = 0;
    {
        CTestScript script;
        script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
            Retype(dlg, IDC_LAYOUT_HEADER_LINE, "Neue Kopfzeile");
            nPoints = FailurePointsOf([&] { AfxTestClick(&dlg, IDOK); });
        });
        // The counting run must itself succeed and close the dialog.
        ASSERT_EQ(m_dlg.DoModal(), IDOK);
    }
    // Every file's content after a successful save, which is the only other content a failed save
    // may leave in it.
    std::map<SuiteFile, std::string> saved;
    for (SuiteFile file : files)
        saved[file] = Content(InData(SuiteFileName(file)));
    // The sweep must reach at least as many points as there are files.
    ASSERT_GE(nPoints, long(files.size()));
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        // false fails only the nAt-th step; true fails it and every step after, marked "+" in the
        // label.
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            // Every file goes back to "alt" before each run, so each run starts from the same old
            // state.
            files = PutLayoutFiles();
            CTestScript script;
            script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
                Retype(dlg, IDC_LAYOUT_HEADER_LINE, "Neue Kopfzeile");
                // The failing OK keeps the typed header line in its field; Cancel then closes the
                // dialog, so DoModal gives IDCANCEL.
                FailingAt(nAt, bPersistent, [&] { AfxTestClick(&dlg, IDOK); });
                EXPECT_EQ(ItemText(dlg, IDC_LAYOUT_HEADER_LINE), CString("Neue Kopfzeile")) << where;
                AfxTestClick(&dlg, IDCANCEL);
            });
            script.MessageBox(IDOK);
            EXPECT_EQ(m_dlg.DoModal(), IDCANCEL) << where;
            const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
            ASSERT_EQ(boxes.size(), 1u) << where;
            EXPECT_EQ(boxes[0].strCaption, CString("Fehler: Datei Speichern")) << where;
            // After a lasting failure each file must equal either "alt" or its content from the
            // successful save, never a mix; after a single failure every file must still be "alt".
            for (SuiteFile file : files) {
                const std::string content = Content(InData(SuiteFileName(file)));
                if (bPersistent)
                    EXPECT_TRUE(content == "alt" || content == saved[file]) << SuiteFileName(file) << " " << where;
                else
                    EXPECT_EQ(content, "alt") << SuiteFileName(file) << " " << where;
            }
        }
    }
}

// No-op hooks for rows that change no member or type nothing.
void Unchanged(CAdresseSaegewerkDlg&) {}
void NothingTyped(CDialog&) {}

// Rows of the table: an empty rate passes, and so do option 2 with an empty tax number and rates
// from 0 to 100 with a comma. Digits after the first decimal must be zeros, so "19,00" and "7,50"
// pass while "7,25" fails. The last row shows refusals coming in a fixed order, the bank before
// the rate, and "1e2" refused.
INSTANTIATE_TEST_SUITE_P(Table, LayoutOk, ::testing::Values(
    OkCase{"complete", Unchanged, NothingTyped, {}},
    OkCase{"empty_mobile_email_rate", [](CAdresseSaegewerkDlg& d) { d.m_strVatPercent = ""; }, NothingTyped, {}},
    OkCase{"no_tax_shown_both_empty", [](CAdresseSaegewerkDlg& d) { d.m_nTaxIdOption = 2; d.m_strTaxNumber = ""; }, NothingTyped, {}},
    OkCase{"vat_id_shown_without_one", [](CAdresseSaegewerkDlg& d) { d.m_nTaxIdOption = 1; }, NothingTyped,
           {"Umsatzsteuer ID anzeigen..."}},
    OkCase{"messages_1_3_4_in_order",
           [](CAdresseSaegewerkDlg& d) { d.m_strTaxNumber = ""; d.m_strCompanyName = ""; d.m_strIban = ""; }, NothingTyped,
           {"Steuernummer anzeigen...", "Bankverbindung...", "Firmenadresse..."}},
    OkCase{"rate_with_decimal_comma", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "7,5"); }, {}},
    OkCase{"rate_of_100", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "100"); }, {}},
    OkCase{"rate_above_100", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "100,5"); }, {"Mehrwertsteuer..."}},
    OkCase{"rate_not_a_number", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "abc"); }, {"Mehrwertsteuer..."}},
    OkCase{"rate_with_two_commas", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "1,2,3"); }, {"Mehrwertsteuer..."}},
    OkCase{"rate_negative", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "-7"); }, {"Mehrwertsteuer..."}},
    OkCase{"rate_with_one_decimal", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "19,5"); }, {}},
    OkCase{"rate_with_zero_decimals", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "19,00"); }, {}},
    OkCase{"rate_with_a_zero_after_its_decimal", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "7,50"); }, {}},
    OkCase{"rate_with_two_decimals", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "7,25"); }, {"Mehrwertsteuer..."}},
    OkCase{"rate_with_three_decimals", Unchanged, [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "19,555"); },
           {"Mehrwertsteuer..."}},
    OkCase{"rate_after_the_other_checks", [](CAdresseSaegewerkDlg& d) { d.m_strBic = ""; },
           [](CDialog& d) { Retype(d, IDC_LAYOUT_VAT_RATE, "1e2"); }, {"Bankverbindung...", "Mehrwertsteuer..."}}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.pszName); });

// Every German rate has at most one decimal: the form shows one, so the amounts use no more.
TEST_F(LayoutDialog, ARateWithMoreDecimalsIsRefusedSayingHowManyItMayHave)
{
    // A single refusal is followed by Cancel; the text is compared in full, padding spaces
    // included, so any change to its wording or layout shows.
    CTestScript script;
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        Retype(dlg, IDC_LAYOUT_VAT_RATE, "19,555");
        AfxTestClick(&dlg, IDOK);
        AfxTestClick(&dlg, IDCANCEL);
    });
    script.MessageBox(IDOK);
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText,
              CString("Die Mehrwertsteuer ist keine gültige Zahl.                     \n"
                      "                                                               \n"
                      "Geben Sie bitte eine Zahl von 0 bis 100 ein,                   \n"
                      "mit höchstens einer Kommastelle. Beispiel: 19 oder 7,5         \n"));
}

TEST_F(LayoutDialog, APointPastedIntoTheRateIsTakenOutWithAHint)
{
    CTestScript script;
    CString strShown;
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        // The field is emptied first, so the paste becomes its whole content; "7.5" then shows as
        // "75", the point dropped and the digits kept.
        dlg.SetDlgItemText(IDC_LAYOUT_VAT_RATE, "");
        AfxTestPaste(&dlg, IDC_LAYOUT_VAT_RATE, "7.5");
        dlg.GetDlgItemText(IDC_LAYOUT_VAT_RATE, strShown);
        AfxTestClick(&dlg, IDCANCEL);
    });
    script.MessageBox(IDOK);
    // DoModal's result is not checked; only the field and the one hint box matter.
    m_dlg.DoModal();
    EXPECT_EQ(strShown, CString("75"));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Falsches Zeichen..."));
}

TEST_F(LayoutDialog, TheColourIsWrittenWhenChosenAndAgainWhenTheChooserIsCancelled)
{
    CTestScript script;
    std::string afterChoice;
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        // The first click writes the colour the script's chooser returns at once, one decimal
        // component per CRLF line: RGB(10, 20, 230) gives "10\r\n20\r\n230\r\n".
        AfxTestClick(&dlg, IDC_LAYOUT_HEADER_COLOUR);
        afterChoice = Content(InData("RGB-Kopfzeile.dat"));
        // The file is emptied, so a second write can be seen.
        Put(InData("RGB-Kopfzeile.dat"), "");
        // The second chooser is cancelled, yet the file is written again with the colour from the
        // first choice.
        AfxTestClick(&dlg, IDC_LAYOUT_HEADER_COLOUR);
        AfxTestClick(&dlg, IDCANCEL);
    });
    // Two colour chooser answers in order: a choice, then Cancel.
    script.ColorDialog(RGB(10, 20, 230)).Cancel(AfxModalKind::ColorDialog);
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(afterChoice, "10\r\n20\r\n230\r\n");
    EXPECT_EQ(Content(InData("RGB-Kopfzeile.dat")), "10\r\n20\r\n230\r\n");
    // The member still reads "Ja" after the dialog is cancelled.
    EXPECT_EQ(m_dlg.m_strHeaderColourChosen, CString("Ja"));
    EXPECT_EQ(Content(InData("Kopfzeile.dat")), "alt") << "Cancel writes no header line";
}

// One row of the import table: the bitmap's size and file type word, the caption of the last
// message, whether Logo.bmp takes the chosen bytes, and the header fields BuildBmp writes. A
// negative height makes a top-down bitmap.
struct LogoCase {
    const char* pszName;
    LONG nWidth, nHeight;
    WORD nType;
    const char* pszCaption;   // the message after the choice
    bool bImported;
    int nBitCount = 24;
    DWORD nCompression = BI_RGB;
    DWORD nSizeImage = 0;
    bool bReadError = false;  // the bitmap reader refuses the kind first
};

class LogoImport : public LayoutDialog, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoImport, TakesOnlyAReadableBitmapWithinTheLimits)
{
    const LogoCase& c = GetParam();
    BmpSpec spec;
    spec.nWidth = c.nWidth;
    spec.nHeight = c.nHeight;
    spec.nType = c.nType;
    spec.nBitCount = c.nBitCount;
    spec.nCompression = c.nCompression;
    spec.nSizeImage = c.nSizeImage;
    // The chosen file is built from the row and put where the file dialog's answer points;
    // Logo.bmp holds other bytes, so an import shows as a change.
    const std::vector<BYTE> bytes = BuildBmp(spec);
    const std::string chosen(bytes.begin(), bytes.end());
    Put("Bilder/neu.BMP", chosen);
    Put(InData("Logo.bmp"), "altes Logo");
    CTestScript script;
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        // Importing leaves OK visible; Cancel then closes the dialog.
        AfxTestClick(&dlg, IDC_LAYOUT_IMPORT_LOGO);
        EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowVisible());
        AfxTestClick(&dlg, IDCANCEL);
    });
    // The file dialog answers with the built file, and the result box after it is answered with
    // OK; a read error brings one more box.
    script.FileDialog("C:\\Bilder\\neu.BMP").MessageBox(IDOK);
    if (c.bReadError)
        script.MessageBox(IDOK);
    m_dlg.DoModal();
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().strCaption, CString(c.pszCaption));
    // A read error makes two boxes, the first starting with the line that the logo cannot be
    // shown; otherwise the result box is the only one.
    EXPECT_EQ(boxes.size(), c.bReadError ? 2u : 1u);
    EXPECT_EQ(boxes.front().strText.Find("Das Logo kann nicht angezeigt werden:\n") == 0, c.bReadError);
    // Only an accepted bitmap replaces Logo.bmp, byte for byte, and the chosen file itself stays
    // as built.
    EXPECT_EQ(Content(InData("Logo.bmp")), c.bImported ? chosen : "altes Logo");
    EXPECT_EQ(Content("Bilder/neu.BMP"), chosen);
}

// Limits shown here: width 1 to 220 and height up to 150 either way up. Run-length bitmaps pass
// unless top-down. A wrong type word is refused by the dialog, while the top-down run-length row
// and the jpeg_inside row are refused by the reader first.
INSTANTIATE_TEST_SUITE_P(Table, LogoImport, ::testing::Values(
    LogoCase{"largest", 220, 150, 0x4D42, "Logo einstellen...", true},
    LogoCase{"top_down", 220, -150, 0x4D42, "Logo einstellen...", true},
    LogoCase{"too_wide", 221, 150, 0x4D42, "Logo einstellen Fehler...", false},
    LogoCase{"too_high", 220, 151, 0x4D42, "Logo einstellen Fehler...", false},
    LogoCase{"too_high_top_down", 220, -151, 0x4D42, "Logo einstellen Fehler...", false},
    LogoCase{"no_width", 0, 150, 0x4D42, "Logo einstellen Fehler...", false},
    LogoCase{"not_a_bitmap", 100, 50, 0x5A5A, "Logo einstellen Fehler...", false},
    LogoCase{"run_length_8", 20, 10, 0x4D42, "Logo einstellen...", true, 8, BI_RLE8, 40},
    LogoCase{"run_length_4", 20, 10, 0x4D42, "Logo einstellen...", true, 4, BI_RLE4, 40},
    LogoCase{"run_length_top_down", 20, -10, 0x4D42, "Logo einstellen Fehler...", false, 8, BI_RLE8, 40, true},
    LogoCase{"jpeg_inside", 20, 10, 0x4D42, "Logo einstellen Fehler...", false, 24, 4, 40, true}),
    [](const ::testing::TestParamInfo<LogoCase>& info) { return std::string(info.param.pszName); });

TEST_F(LayoutDialog, TheDataFoldersOwnLogoChosenAgainStaysAsItIs)
{
    BmpSpec spec;
    const std::vector<BYTE> bytes = BuildBmp(spec);
    const std::string logo(bytes.begin(), bytes.end());
    Put(InData("Logo.bmp"), logo);
    CTestScript script;
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_LAYOUT_IMPORT_LOGO);
        AfxTestClick(&dlg, IDCANCEL);
    });
    // The file dialog names Logo.bmp in the data folder with other letter case; choosing the logo
    // already in place is reported as set and leaves its bytes as they were.
    script.FileDialog("C:\\USERS\\public\\Quentaro\\Zentavo\\Data\\LOGO.BMP").MessageBox(IDOK);
    m_dlg.DoModal();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Logo einstellen..."));
    EXPECT_EQ(Content(InData("Logo.bmp")), logo);
}

}  // namespace
