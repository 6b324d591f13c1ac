/*
 * Tests the file and colour dialogs in two ways. A CTestScript answers the box as a user would,
 * and the test checks how that answer turns into the dialog's path parts or colour. Otherwise the
 * real Qt chooser opens, and a zero-delay timer reads it and then accepts or rejects it. The timer
 * only fires once DoModal's event loop is running, and by then the chooser is the active modal
 * widget.
 */
#include "platform/afx.h"

#include "platform/core/afxpath.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
// One scripted file dialog: the path the script answers with, and each part the dialog must then
// report.
struct FileAnswerCase {
    const char* name;
    BOOL bOpen;
    const char* pszDefExt;
    const char* pszAnswer;
    const char* pszPath;
    const char* pszFileName;
    const char* pszExt;
    const char* pszTitle;
    const char* pszFolder;
};

class FileDialogAnswer : public ::testing::TestWithParam<FileAnswerCase> {};

TEST_P(FileDialogAnswer, GivesAWindowsShapedPath)
{
    const FileAnswerCase c = GetParam();
    CTestScript script;
    // The script answers the next file dialog with this text as the user's choice, so DoModal is
    // expected to return IDOK.
    script.FileDialog(c.pszAnswer);
    // The filter string has the Win32 form: description and pattern separated by |, ending in ||.
    CFileDialog dlg(c.bOpen, c.pszDefExt, NULL, OFN_HIDEREADONLY, "Bild-Dateien (*.bmp)|*.bmp||");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), c.pszPath);
    EXPECT_EQ(dlg.GetFileName(), c.pszFileName);
    EXPECT_EQ(dlg.GetFileExt(), c.pszExt);
    EXPECT_EQ(dlg.GetFileTitle(), c.pszTitle);
    EXPECT_EQ(dlg.GetFolderPath(), c.pszFolder);
}

// GetFileExt has no dot and GetFileTitle drops the extension. A save without an extension gets the
// default, so Daten becomes Daten.sic, while Daten.alt keeps alt. A path outside the drive root is
// shown under Z: with backslashes.
INSTANTIATE_TEST_SUITE_P(Table, FileDialogAnswer, ::testing::Values(
    FileAnswerCase{"OpenUnderTheDriveRoot", TRUE, NULL, "C:\\Bilder\\Logo.BMP", "C:\\Bilder\\Logo.BMP", "Logo.BMP", "BMP", "Logo", "C:\\Bilder"},
    FileAnswerCase{"SaveAddsTheDefaultExtension", FALSE, "sic", "C:\\Sicherung\\Daten", "C:\\Sicherung\\Daten.sic", "Daten.sic", "sic", "Daten", "C:\\Sicherung"},
    FileAnswerCase{"SaveKeepsAGivenExtension", FALSE, "sic", "C:\\Sicherung\\Daten.alt", "C:\\Sicherung\\Daten.alt", "Daten.alt", "alt", "Daten", "C:\\Sicherung"},
    FileAnswerCase{"ElsewhereIsDriveZ", TRUE, NULL, "/tmp/logo.bmp", "Z:\\tmp\\logo.bmp", "logo.bmp", "bmp", "logo", "Z:\\tmp"}),
    [](const ::testing::TestParamInfo<FileAnswerCase>& info) { return std::string(info.param.name); });

TEST(FileDialog, ShowsItsTitleAndInitialNameToTheScript)
{
    CTestScript script;
    // Even a cancelled box records what it showed: its title as strCaption and the initial file
    // name as strText.
    script.Cancel(AfxModalKind::FileDialog);
    CFileDialog dlg(FALSE, NULL, "C:\\Users\\Public\\Data", OFN_OVERWRITEPROMPT, " Nur Ordner (*.!!!)|*.!!!||");
    dlg.m_ofn.lpstrTitle = "Sicherungsort wählen...";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].kind, AfxModalKind::FileDialog);
    EXPECT_EQ(script.Seen()[0].strCaption, "Sicherungsort wählen...");
    EXPECT_EQ(script.Seen()[0].strText, "C:\\Users\\Public\\Data");
    EXPECT_EQ(dlg.GetPathName(), "C:\\Users\\Public\\Data");   // a cancelled box changes nothing
}

// The real chooser: what it is given, and what it hands back when accepted.
TEST(FileDialog, RealChooserTakesFiltersFolderAndName)
{
    // C: maps to AfxGetDriveRoot(), so C:\Bilder\Logo.BMP names this file, which OFN_FILEMUSTEXIST
    // requires to exist.
    const std::filesystem::path folder = std::filesystem::path(AfxGetDriveRoot()) / "Bilder";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Logo.BMP") << "BM";
    CFileDialog dlg(TRUE, NULL, "C:\\Bilder\\Logo.BMP", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    "Bild-Dateien (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*||");
    dlg.m_ofn.lpstrTitle = "Logo auswählen...";
    QStringList filters;
    QString title, directory;
    bool bCaseSensitive = true;
    // Runs inside DoModal's loop while the chooser is open, copies what it was given, then accepts
    // it.
    QTimer::singleShot(0, [&] {
        auto* pChooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pChooser, nullptr);
        filters = pChooser->nameFilters();
        title = pChooser->windowTitle();
        directory = pChooser->directory().absolutePath();
        // The chooser must match names without regard to case, so that *.bmp shows Logo.BMP.
        bCaseSensitive = pChooser->filter() & QDir::CaseSensitive;
        static_cast<QDialog*>(pChooser)->accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(filters, QStringList({"Bild-Dateien (*.bmp)", "Alle Dateien (*.*)"}));
    EXPECT_EQ(title, QStringView(u"Logo auswählen...").toString());
    // The folder is compared in canonical form, the form the chooser's absolute path is expected
    // to have.
    EXPECT_EQ(directory.toStdString(), std::filesystem::canonical(folder).string());
    EXPECT_FALSE(bCaseSensitive);
    EXPECT_EQ(dlg.GetPathName(), "C:\\Bilder\\Logo.BMP");
    // nFilterIndex counts from 1, as in Win32, so 1 means the first filter, *.bmp.
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 1u);
}

// A chooser given no folder opens in the documents folder, as the desktop's own do; while there
// is none, in the home folder, never where the program was started.
TEST(FileDialog, RealChooserWithoutAFolderOpensInTheDocumentsFolderElseAtHome)
{
    QTemporaryDir home;
    // HOME is saved so it can be put back afterwards; an unset HOME comes back as an empty one.
    const std::string strOldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.path().toUtf8().constData(), 1);
    // Config home is pointed into the temporary home, so the documents folder is looked up there
    // only.
    setenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8().constData(), 1);
    // The first pass runs with a Documents folder and the second after removing it, so both parts
    // of the rule are checked on one home.
    for (const bool bDocuments : {true, false}) {
        if (bDocuments)
            QDir().mkpath(home.filePath("Documents"));
        else
            QDir(home.filePath("Documents")).removeRecursively();
        CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY, "Bild-Dateien (*.bmp)|*.bmp||");
        QString directory;
        QTimer::singleShot(0, [&] {
            auto* pChooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pChooser, nullptr);
            directory = pChooser->directory().absolutePath();
            static_cast<QDialog*>(pChooser)->reject();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // With bDocuments false, filePath("") is the temporary home itself.
        EXPECT_EQ(directory, QDir(home.filePath(bDocuments ? "Documents" : "")).absolutePath()) << bDocuments;
    }
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", strOldHome.c_str(), 1);
}

// One scripted colour dialog. A crInit of 0 is the no-preset case, and bAnswer false means the
// script cancels the box.
struct ColorCase {
    const char* name;
    COLORREF crInit;
    bool bAnswer;
    COLORREF crAnswer;
    INT_PTR nResult;
    COLORREF crExpected;
};

class ColorDialogAnswer : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorDialogAnswer, GivesTheChosenColourOrKeepsTheOld)
{
    const ColorCase c = GetParam();
    CTestScript script;
    if (c.bAnswer)
        script.ColorDialog(c.crAnswer);
    else
        script.Cancel(AfxModalKind::ColorDialog);
    CColorDialog dlg(c.crInit);
    EXPECT_EQ(dlg.DoModal(), c.nResult);
    EXPECT_EQ(dlg.GetColor(), c.crExpected);
}

// A cancel keeps the initial colour, which is black when no preset was given; an OK always gives
// the answered colour.
INSTANTIATE_TEST_SUITE_P(Table, ColorDialogAnswer, ::testing::Values(
    ColorCase{"NoPresetChosen", 0, true, RGB(0, 97, 255), IDOK, RGB(0, 97, 255)},
    ColorCase{"PresetChosen", RGB(255, 0, 0), true, RGB(1, 2, 3), IDOK, RGB(1, 2, 3)},
    ColorCase{"NoPresetCancelled", 0, false, 0, IDCANCEL, RGB(0, 0, 0)},
    ColorCase{"PresetCancelled", RGB(226, 153, 38), false, 0, IDCANCEL, RGB(226, 153, 38)}),
    [](const ::testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.name); });

TEST(ColorDialog, RealChooserStartsWithThePreset)
{
    // The real chooser must open on this preset and hand back the colour set in it when accepted.
    CColorDialog dlg(RGB(0, 180, 255));
    QColor initial;
    QTimer::singleShot(0, [&] {
        auto* pChooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pChooser, nullptr);
        initial = pChooser->currentColor();
        pChooser->setCurrentColor(QColor(10, 20, 30));
        pChooser->accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(initial, QColor(0, 180, 255));
    EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 30));
}
} // namespace
