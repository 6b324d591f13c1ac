// Zentavo's start on a damaged data folder: a FIFO or a folder in place of a file the start reads is
// read as an unreadable file (that file's message or its default), and the start comes to its end
// instead of waiting for a writer that never comes.
#include "ZentavoFixture.h"

#include "shell/Varo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace {

struct ReadCase {
    const char* pszName;
    bool bInstallFolder = false;
    const char* pszMessage = nullptr; // the one message box's text, for a file the start requires; "" names the file
};

// Every file the start reads.
const ReadCase kStartReads[] = {
    {"Adresse1Fax.dat"}, {"Adresse1Handy.dat"}, {"Adresse1Ort.dat"}, {"Adresse1Strasse.dat"},
    {"Adresse1Telefon.dat"}, {"Adresse1Vorname.dat"}, {"BankName.dat"}, {"Bankleitzahl.dat"},
    {"DankeEinkauf.dat"}, {"Kontonummer.dat"}, {"Kopfzeile.dat"}, {"KopieAnzahl.dat"}, {"Logo.bmp", false, "Read error"},
    {"LogoAnzeigen.dat"}, {"LogoKor.dat"}, {"Mwst.dat"}, {"OhneAbzug.dat"}, {"OptionLayout.dat"},
    {"OptionSteuerID.dat"}, {"RGB-Kopfzeile.dat"}, {"RechnungLieferdatum.dat"},
    {"RechnungenSpeichernJaNein.dat", false, ""}, {"Rechnungsnummer1.dat"}, {"SicherungOKDatenbank.dat"},
    {"Sound.dat", false, ""}, {"Steuernummer.dat"}, {"TinteSparen.dat"}, {"Ueberweisen.dat"},
    {"UmsatzsteuerIDNummer.dat"}, {"Update-Suche.dat"}, {"Version.dat"},
    {"SicherungZentavo.dat", true, ""},
};

enum class Damage { Fifo, Folder };

struct DamageCase {
    ReadCase file;
    Damage damage;
};

std::vector<DamageCase> AllCases()
{
    std::vector<DamageCase> cases;
    for (Damage damage : {Damage::Fifo, Damage::Folder})
        for (const ReadCase& file : kStartReads)
            cases.push_back({file, damage});
    return cases;
}

class StartupDamagedData : public ZentavoTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StartupDamagedData, TheFileIsReadAsUnreadableAndTheStartEnds)
{
    const ReadCase& file = GetParam().file;
    const std::string path = file.bInstallFolder ? InstallFile(file.pszName) : DataFile(file.pszName);
    const std::string saved = path + ".heil";
    std::error_code ec;
    std::filesystem::rename(path, saved, ec); // a file the start makes is not there yet
    if (GetParam().damage == Damage::Fifo)
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    else
        ASSERT_TRUE(std::filesystem::create_directory(path));
    CTestScript script;
    AnswerWelcomeBox(script);
    if (file.pszMessage)
        script.MessageBox(IDOK);
    alarm(60); // a read that waits for the FIFO's other end ends the test process
    ASSERT_NE(Start(), nullptr);
    alarm(0);
    EXPECT_TRUE(theApp.m_pMainWnd->IsWindowVisible());
    for (const AfxModalRequest& box : script.MessageBoxes()) {
        EXPECT_GE(box.strText.Find(*file.pszMessage ? file.pszMessage : file.pszName), 0) << box.strText.GetString();
    }
    EXPECT_EQ(std::filesystem::is_fifo(path, ec), GetParam().damage == Damage::Fifo) << "the damaged file is left alone";
    // The shutdown reads files of its own; it meets the data folder whole.
    std::filesystem::remove(path);
    std::filesystem::rename(saved, path, ec);
}

INSTANTIATE_TEST_SUITE_P(Table, StartupDamagedData, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = std::string(info.param.damage == Damage::Fifo ? "Fifo_" : "Folder_")
                                 + info.param.file.pszName;
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return name;
                         });

} // namespace
