// The change journal's tests: a record and its line changed as one, the data folder's files before
// and after, and the journal where this build writes it.
#pragma once

#include "suite/ChangeJournal.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

inline const std::string kJournal = InData(kChangeJournalName);
inline const std::string kRecord = kArchive + "Datum 06.05.2024  -  Rechnungsnummer 1003.dat";

inline std::string Text(const CString& str)
{
    return std::string(str.GetString(), size_t(str.GetLength()));
}

// A record and its line, each with a NUL byte and a line end of its own, as a journal holds them.
inline const std::vector<ChangedFile> kChange = {
    {"RechnungenVerwalten\\Datum 06.05.2024  -  Rechnungsnummer 1003.dat", CString("Jana\0Berger\r\n", 13)},
    {"RechnungListenfeldOffeneRechnungen.dat", "A\r\nDatum 06.05.2024  -  Rechnungsnummer 1003\r\n"},
};

// The record of the same number under another date, which a confirmed replace removes in the change
// that stores the new one.
inline const std::string kReplacedRecord = kArchive + "Datum 05.05.2024  -  Rechnungsnummer 1003.dat";
inline const std::string kReplacedBytes = "Jana Berger\r\n05.05.2024\r\n";

inline std::vector<ChangedFile> Replacing(std::vector<ChangedFile> files)
{
    files.push_back({"RechnungenVerwalten\\Datum 05.05.2024  -  Rechnungsnummer 1003.dat", "", TRUE});
    return files;
}

// The files named by their paths in the data folder, as a program hands them to a change.
inline std::vector<ChangedFile> InTheDataFolder(const std::vector<ChangedFile>& files)
{
    std::vector<ChangedFile> paths;
    for (const ChangedFile& file : files)
        paths.push_back({CString(kDataFolder) + "\\" + file.strPath, file.strBytes, file.bRemoved});
    return paths;
}

class ChangeJournal : public ::testing::Test {
protected:
    void SetUp() override { PutOldFiles(); }
    static void PutOldFiles()
    {
        std::filesystem::remove_all(Native(kArchive));
        std::filesystem::create_directories(Native(kArchive));
        Put(InData("RechnungListenfeldOffeneRechnungen.dat"), "A\r\n");
    }
    static void PutJournal(const std::string& bytes) { Put(kJournal, bytes); }
    static void PutReplacedRecord() { Put(kReplacedRecord, kReplacedBytes); }
    static bool ReplacedRecordThere() { return std::filesystem::exists(Native(kReplacedRecord)) && Content(kReplacedRecord) == kReplacedBytes; }
    static bool IsOld()
    {
        return !std::filesystem::exists(Native(kRecord)) && Content(InData("RechnungListenfeldOffeneRechnungen.dat")) == "A\r\n";
    }
    static bool IsNew()
    {
        return Content(kRecord) == Text(kChange[0].strBytes)
            && Content(InData("RechnungListenfeldOffeneRechnungen.dat")) == Text(kChange[1].strBytes);
    }
};
