// The backup place check under random spellings: however the data folder, a folder above it or one
// inside it is spelled (case, the Z: drive, links, doubled and trailing separators, "." and ".."),
// it is never a fit place, while the same spellings of an ordinary backup folder are.
#include "settings/BackupPlace.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kDataFolderParts = {"Users", "Public", "QUENTARO", "Zentavo", "Data"};
// In every folder along the way, so that "Nebenan\.." steps back on both Windows' and POSIX' terms.
const char kNeighbour[] = "Nebenan";
const int kSpellings = 400;

std::string Joined(const std::vector<std::string>& parts, size_t nCount)
{
    std::string path;
    for (size_t n = 0; n < nCount; ++n)
        path += (n ? "/" : "") + parts[n];
    return path;
}

void PutFolderWithNeighbours(const std::vector<std::string>& parts)
{
    for (size_t n = 0; n <= parts.size(); ++n)
        fs::create_directories(Native(Joined(parts, n)) / kNeighbour);
}

// The data folder, its neighbours, a backup folder beside it, and under Verweise\<k> a link named
// Data to the data folder's ancestor k (0 the drive root, 5 the data folder itself).
void MakeLinksToEachAncestor()
{
    PutFolderWithNeighbours(kDataFolderParts);
    PutFolderWithNeighbours({"Sicherung", "Data"});
    for (size_t k = 0; k <= kDataFolderParts.size(); ++k) {
        PutFolderWithNeighbours({"Verweise", std::to_string(k)});
        fs::create_directory_symlink(Native(Joined(kDataFolderParts, k)), Native("Verweise/" + std::to_string(k) + "/Data"));
    }
}

class Speller {
public:
    explicit Speller(unsigned nSeed) : m_random(nSeed) {}

    // The folder of parts below the drive root, spelled at random; bStrayNames lets a ".." follow
    // a name that does not exist, which only Windows' reading of the path can step back over.
    std::string Spell(const std::vector<std::string>& parts, bool bStrayNames)
    {
        std::string path = Chance(3) ? ZDrive() : std::string(Chance(2) ? "c:" : "C:");
        for (const std::string& part : parts) {
            while (Chance(4)) {
                if (Chance(2))
                    path += Separator() + ".";
                else
                    path += Separator() + Cased(bStrayNames && Chance(2) ? std::string("Fehlt") : kNeighbour) +
                            Separator() + "..";
            }
            path += Separator() + Cased(part);
        }
        for (int n = Pick(3); n > 0; --n)
            path += Chance(2) ? "\\" : "/";
        return path;
    }

private:
    bool Chance(int nOneIn) { return Pick(nOneIn) == 0; }
    int Pick(int nCount) { return std::uniform_int_distribution<int>(0, nCount - 1)(m_random); }

    std::string Separator()
    {
        const char* const separators[] = {"\\", "/", "\\\\", "/\\"};
        return separators[Chance(5) ? 2 + Pick(2) : Pick(2)];
    }

    std::string Cased(std::string part)
    {
        for (char& ch : part)
            if (Chance(2))
                ch = char(std::isupper(static_cast<unsigned char>(ch)) ? std::tolower(static_cast<unsigned char>(ch))
                                                                        : std::toupper(static_cast<unsigned char>(ch)));
        return part;
    }

    // The drive root spelled from the whole file system; its own names keep their case.
    std::string ZDrive()
    {
        std::string root = "Z:" + AfxTestDriveRoot();
        for (char& ch : root)
            if (ch == '/')
                ch = '\\';
        return root;
    }

    std::mt19937 m_random;
};

BackupPlaceCheck Checked(const std::string& strSpelling)
{
    CString strParent;
    return CheckBackupPlace(strSpelling.c_str(), kDataFolder, strParent);
}

// What a spelling names: the data folder, an ancestor through a link named Data, or a folder
// inside the data folder.
std::vector<std::string> DataFolderRelative(std::mt19937& random)
{
    const int nKind = std::uniform_int_distribution<int>(0, 2)(random);
    if (nKind == 0)
        return kDataFolderParts;
    if (nKind == 1) {
        const int k = std::uniform_int_distribution<int>(0, int(kDataFolderParts.size()))(random);
        return {"Verweise", std::to_string(k), "Data"};
    }
    std::vector<std::string> parts = kDataFolderParts;
    parts.insert(parts.end(), {"Alt", "Data"});
    return parts;
}

TEST(BackupPlaceSpellings, NoneOfTheDataFolderOrAroundItIsAccepted)
{
    MakeLinksToEachAncestor();
    const unsigned nSeed = 20261216;
    Speller speller(nSeed);
    std::mt19937 random(nSeed + 1);
    for (int n = 0; n < kSpellings; ++n) {
        const std::string spelling = speller.Spell(DataFolderRelative(random), true);
        EXPECT_NE(Checked(spelling), BackupPlaceCheck::Fit) << "seed " << nSeed << ": " << spelling;
    }
}

TEST(BackupPlaceSpellings, TheSameSpellingsOfAnOrdinaryBackupFolderAreAccepted)
{
    MakeLinksToEachAncestor();
    const unsigned nSeed = 20261217;
    Speller speller(nSeed);
    for (int n = 0; n < kSpellings; ++n) {
        const std::string spelling = speller.Spell({"Sicherung", "Data"}, false);
        const BackupPlaceCheck expected = spelling.size() > 260 ? BackupPlaceCheck::TooLong : BackupPlaceCheck::Fit;
        EXPECT_EQ(Checked(spelling), expected) << "seed " << nSeed << ": " << spelling;
    }
}

}  // namespace
