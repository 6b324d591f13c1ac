// Files of the test's fresh drive root, by their path below it, and the folders the backup tests
// start from.
#pragma once

#include "platform/test/driveroot.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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

// A folder in the file's place: it can be neither read nor written, by root too.
inline void PutFolderInPlaceOf(const std::string& relative)
{
    std::filesystem::remove_all(Native(relative));
    std::filesystem::create_directories(Native(relative));
}

inline std::string Content(const std::string& relative)
{
    std::ifstream in(Native(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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
