// Zentavo's start on a damaged data folder: a FIFO, a folder, a file whose read fails or one of
// 2 GB in place of a file the start reads is read as an unreadable file (that file's message or
// its default), and the start comes to its end instead of waiting for a writer that never comes,
// crashing, or reading for minutes.
#include "ZentavoFixture.h"

#include "shell/Varo.h"
#include "suite/InstallLayout.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>

using namespace zentavo;

namespace {

struct ReadCase {
    const char* pszName;
    bool bInstallFolder = false;
    const char* pszMessage = nullptr; // the one message box's text, for a file the start requires; "" names the file
    bool bLaidOut = false;            // read by the layout, before the first window
    bool bRewritten = false;          // written anew by the start where it can: a regular file is replaced
};

const char kDamagedRate[] = "enthält keinen gültigen Mehrwertsteuersatz";
const char kLayoutFailed[] = "Die Programmdateien konnten nicht vollständig";

// Every file the start reads.
const ReadCase kStartReads[] = {
    {"Adresse1Fax.dat"}, {"Adresse1Handy.dat"}, {"Adresse1Ort.dat"}, {"Adresse1Strasse.dat"},
    {"Adresse1Telefon.dat"}, {"Adresse1Vorname.dat"}, {"BankName.dat"}, {"Bankleitzahl.dat"},
    {"DankeEinkauf.dat"}, {"Kontonummer.dat"}, {"Kopfzeile.dat"}, {"KopieAnzahl.dat"}, {"Logo.bmp", false, "Das Logo kann nicht angezeigt werden"},
    {"LogoAnzeigen.dat"}, {"LogoKor.dat"}, {"Mwst.dat", false, kDamagedRate}, {"OhneAbzug.dat"}, {"OptionLayout.dat"},
    {"OptionSteuerID.dat"}, {"RGB-Kopfzeile.dat"}, {"RechnungLieferdatum.dat"},
    {"RechnungenSpeichernJaNein.dat", false, ""}, {"Rechnungsnummer1.dat", false, ""}, {"Basis-Rechnungsnummer.dat", false, ""}, {"SicherungOKDatenbank.dat"},
    {"Sound.dat", false, ""}, {"Steuernummer.dat"}, {"TinteSparen.dat"}, {"Ueberweisen.dat"},
    {"UmsatzsteuerIDNummer.dat"}, {"Update-Suche.dat", false, nullptr, false, true}, {"Version.dat", false, kLayoutFailed, true, true},
    {"SicherungZentavo.dat", true, ""},
};

struct DamageCase {
    ReadCase file;
    FileDamage damage;
};

std::vector<DamageCase> AllCases()
{
    std::vector<DamageCase> cases;
    for (FileDamage damage : {FileDamage::Fifo, FileDamage::Folder, FileDamage::ReadError, FileDamage::FarTooLarge})
        for (const ReadCase& file : kStartReads)
            cases.push_back({file, damage});
    return cases;
}

// Whether the damage still stands where it was put.
bool StillInPlace(const std::string& path, FileDamage damage)
{
    std::error_code ec;
    switch (damage) {
    case FileDamage::Fifo: return std::filesystem::is_fifo(path, ec);
    case FileDamage::Folder: return std::filesystem::is_directory(path, ec);
    case FileDamage::ReadError: return std::filesystem::is_symlink(path, ec);
    case FileDamage::FarTooLarge: return std::filesystem::file_size(path, ec) == std::uintmax_t(2) << 30;
    }
    return false;
}

class StartupDamagedData : public ZentavoTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StartupDamagedData, TheFileIsReadAsUnreadableAndTheStartEnds)
{
    const ReadCase& file = GetParam().file;
    const FileDamage damage = GetParam().damage;
    const std::string path = file.bInstallFolder ? InstallFile(file.pszName) : DataFile(file.pszName);
    const std::string saved = path + ".heil";
    std::error_code ec;
    std::filesystem::rename(path, saved, ec); // a file the start makes is not there yet
    PutDamageInPlaceOf(path, damage);
    const bool bRenewed = file.bRewritten && damage == FileDamage::FarTooLarge;
    const bool bMessage = file.pszMessage && !bRenewed;
    CTestScript script;
    if (bMessage && file.bLaidOut)
        script.MessageBox(IDOK);
    AnswerWelcomeBox(script);
    if (bMessage && !file.bLaidOut)
        script.MessageBox(IDOK);
    alarm(60); // a read that waits for the FIFO's other end ends the test process
    const auto start = std::chrono::steady_clock::now();
    LayOutInstallationAtStart();
    ASSERT_NE(Start(), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    alarm(0);
    EXPECT_TRUE(theApp.m_pMainWnd->IsWindowVisible());
    for (const AfxModalRequest& box : script.MessageBoxes()) {
        EXPECT_GE(box.strText.Find(*file.pszMessage ? file.pszMessage : file.pszName), 0) << box.strText.GetString();
    }
    if (bRenewed)
        EXPECT_LT(std::filesystem::file_size(path), 16u) << "the damaged file is written anew";
    else
        EXPECT_TRUE(StillInPlace(path, damage)) << "the damaged file is left alone";
    // The shutdown reads files of its own; it meets the data folder whole.
    std::filesystem::remove(path);
    std::filesystem::rename(saved, path, ec);
}

INSTANTIATE_TEST_SUITE_P(Table, StartupDamagedData, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = FileDamageName(info.param.damage) + "_" + info.param.file.pszName;
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return name;
                         });

} // namespace
