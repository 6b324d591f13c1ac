// Files of the test's fresh drive root, by their path below it, and the folders the backup tests
// start from.
#pragma once

#include "platform/afx.h"
#include "platform/test/driveroot.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// The folder the programs name the suite's folders below the drive root by.
inline constexpr char kBasePath[] = "C:\\Users\\Public";

// Zentavo's data folder and its archive below the drive root, and the data folder as the programs name it.
inline const std::string kData = "Users/Public/QUENTARO/Zentavo/Data/";
inline const std::string kArchive = kData + "RechnungenVerwalten/";
inline constexpr char kDataFolder[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data";

inline std::string InData(const std::string& name)
{
    return kData + name;
}

inline std::filesystem::path Native(const std::string& relative)
{
    return std::filesystem::path(AfxTestDriveRoot()) / relative;
}

inline void Put(const std::string& relative, const std::string& content)
{
    std::filesystem::create_directories(Native(relative).parent_path());
    std::ofstream(Native(relative), std::ios::binary) << content;
}

// A customer database as the installation lays it out: the customer table alone, made by the layer.
inline void PutCustomerDatabase(const std::string& relative)
{
    std::filesystem::remove_all(Native(relative));
    std::filesystem::create_directories(Native(relative).parent_path());
    ASSERT_EQ(AfxCreateDatabaseTable(Native(relative).c_str(), "ZentavoKunden", 7), S_OK);
}

// A folder in the file's place: it can be neither read nor written, by root too.
inline void PutFolderInPlaceOf(const std::string& relative)
{
    std::filesystem::remove_all(Native(relative));
    std::filesystem::create_directories(Native(relative));
}

// A file that opens but whose read fails with an I/O error, as on a failing disk or share: a link
// to the process's own memory, whose first page is never mapped.
inline void PutReadErrorInPlaceOf(const std::string& relative)
{
    std::filesystem::remove_all(Native(relative));
    std::filesystem::create_directories(Native(relative).parent_path());
    std::filesystem::create_symlink("/proc/self/mem", Native(relative));
}

// A file of 2 GB, far larger than any the suite writes; sparse, so it costs neither time nor disk.
inline void PutFarTooLargeInPlaceOf(const std::string& relative)
{
    std::filesystem::remove_all(Native(relative));
    std::filesystem::create_directories(Native(relative).parent_path());
    std::ofstream{Native(relative)};
    std::filesystem::resize_file(Native(relative), std::uintmax_t(2) << 30);
}

// What can stand in a file's place where a reader expects the file.
enum class FileDamage { Fifo, Folder, ReadError, FarTooLarge };

inline void PutDamageInPlaceOf(const std::string& relative, FileDamage damage)
{
    switch (damage) {
    case FileDamage::Fifo:
        std::filesystem::remove_all(Native(relative));
        ASSERT_EQ(mkfifo(Native(relative).c_str(), 0644), 0);
        break;
    case FileDamage::Folder: PutFolderInPlaceOf(relative); break;
    case FileDamage::ReadError: PutReadErrorInPlaceOf(relative); break;
    case FileDamage::FarTooLarge: PutFarTooLargeInPlaceOf(relative); break;
    }
}

// The damage as test names give it.
inline std::string FileDamageName(FileDamage damage)
{
    const char* const kNames[] = {"Fifo", "Folder", "ReadError", "FarTooLarge"};
    return kNames[int(damage)];
}

inline std::string Content(const std::string& relative)
{
    return AfxTestFileContent(Native(relative));
}

// The live data folder with the backup marker, and a backup made earlier that holds a file of its own.
inline void PutDataFolderAndOldBackup()
{
    Put("Users/Public/QUENTARO/Zentavo/Data/Datensicherung wiederherstellen.sic", "");
    Put("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat", "19");
    Put("Users/Public/QUENTARO/Zentavo/Data/RechnungenVerwalten/neu.dat", "neu");
    Put("Sicherung/Data/Datensicherung wiederherstellen.sic", "");
    Put("Sicherung/Data/Mwst.dat", "16");
    Put("Sicherung/Data/Nur in der Sicherung.txt", "bleibt");
    Put("Sicherung/Data/RechnungenVerwalten/alt.dat", "alt");
}
