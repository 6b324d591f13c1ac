// Links in a shared data folder: a write follows a link only where the user the program runs as (or
// root) made it, to a file of that user. Another account's link, also one on the way a link of the
// user's leads and one in a folder of that account, or the user's link to another account's file, is
// refused as access denied, and nothing is written anywhere. Root makes the other account's parts.
#include "platform/afx.h"

#include "CoreTestFiles.h"
#include "platform/test/accounts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

const uid_t kOtherAccount = kTestOtherAccount;

// The ways a program writes a file: a save replaces it, an append and an in-place write open it.
struct Write {
    const char* what;
    UINT flags;
};

const Write kWrites[] = {
    {"save", CFile::modeCreate | CFile::modeWrite},
    {"append", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite},
    {"in place", CFile::modeReadWrite},
};

// Data\Name.dat reaches Ziel/Name.dat ("privat") through a link one of the two accounts owns.
struct ForeignLink {
    const char* what;
    std::function<void()> make;
    std::string reached; // the file that must stay as it was
};

void PrintTo(const ForeignLink& c, std::ostream* os)
{
    *os << c.what;
}

std::string Target()
{
    return NativeUnderRoot("Ziel/Name.dat");
}

void MakeLink(const std::string& from, const std::string& to, uid_t owner)
{
    WriteNative(Target(), "privat");
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::create_symlink(from, to);
    ASSERT_EQ(lchown(to.c_str(), owner, gid_t(-1)), 0);
}

const ForeignLink kLinks[] = {
    {"another account's link to the user's file", [] { MakeLink(Target(), NativeData("Name.dat"), kOtherAccount); }, ""},
    {"the user's link to another account's file", [] {
         MakeLink(Target(), NativeData("Name.dat"), geteuid());
         ASSERT_EQ(chown(Target().c_str(), kOtherAccount, gid_t(-1)), 0);
     }, ""},
    {"a chain through another account's link", [] {
         MakeLink(Target(), NativeData("Zwischen.dat"), kOtherAccount);
         std::filesystem::create_symlink("Zwischen.dat", NativeData("Name.dat"));
     }, ""},
    {"another account's link as the file's folder", [] {
         MakeLink(NativeUnderRoot("Ziel"), NativeData("Ordner"), kOtherAccount);
     }, "Ordner\\"},
    {"the user's folder link through another account's", [] {
         MakeLink(NativeUnderRoot("Ziel"), NativeUnderRoot("Geteilt/Weiter"), kOtherAccount);
         std::filesystem::create_directories(NativeData(""));
         std::filesystem::create_symlink("../../../../../Geteilt/Weiter", NativeData("Ordner"));
     }, "Ordner\\"},
};

class ForeignLinkTest : public ::testing::TestWithParam<ForeignLink> {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "only root makes another account's link here";
    }
};

TEST_P(ForeignLinkTest, IsRefusedForEveryWriteAndNothingIsWritten)
{
    GetParam().make();
    const CString strName = DataFile((GetParam().reached + "Name.dat").c_str());
    const auto dataBefore = CountEntries(NativeData(""));
    for (const Write& write : kWrites) {
        CFile file;
        CFileException error;
        if (file.Open(strName, write.flags, &error)) {
            ADD_FAILURE() << write.what << ": opened";
            file.Write("fremd", 5);
            file.Close();
        }
        EXPECT_EQ(error.m_cause, CFileException::accessDenied) << write.what;
        EXPECT_EQ(error.m_strFileName, strName) << write.what;
        EXPECT_EQ(ReadNative(Target()), "privat") << write.what;
        EXPECT_EQ(CountEntries(NativeUnderRoot("Ziel")), 1) << write.what;
        EXPECT_EQ(CountEntries(NativeData("")), dataBefore) << write.what;
    }
    // Neither a file nor a folder beside the link's target is made through it either.
    if (!GetParam().reached.empty()) {
        CFileException error;
        CFile file;
        EXPECT_FALSE(file.Open(DataFile("Ordner\\Neu.dat"), CFile::modeCreate | CFile::modeWrite, &error));
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
        EXPECT_FALSE(CreateDirectoryA(DataFile("Ordner\\Neu"), NULL));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
        EXPECT_EQ(CountEntries(NativeUnderRoot("Ziel")), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Core, ForeignLinkTest, ::testing::ValuesIn(kLinks));

// The user's own links keep working, for every write, and so do links root made.
TEST(ForeignLink, TheUsersOwnLinkToHisFileIsFollowedByEveryWrite)
{
    for (const Write& write : kWrites) {
        std::filesystem::remove(NativeData("Name.dat"));
        MakeLink(Target(), NativeData("Name.dat"), geteuid());
        CFile file(DataFile("Name.dat"), write.flags);
        file.Write("eigen", 5);
        file.Close();
        EXPECT_EQ(ReadNative(Target()).substr(0, 5), "eigen") << write.what;
        EXPECT_TRUE(std::filesystem::is_symlink(NativeData("Name.dat"))) << write.what;
    }
}

// A user's program (not root's) in a data folder that another account's restore made: that account's
// folder link there is refused, whoever owns the folder holding it; the user's own and root's lead on.
class ForeignLinkAsUser : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "only root acts as a user here";
        WriteNative(Target(), "privat");
        for (const std::string& path : {NativeUnderRoot("Ziel"), Target()})
            AfxTestGiveToAccount(path, kTestUserAccount);
        ASSERT_EQ(chmod(NativeUnderRoot("Ziel").c_str(), 0700), 0);
        ASSERT_EQ(chmod(Target().c_str(), 0600), 0);
        std::filesystem::create_directories(NativeData(""));
    }
    // Data\Ordner leads to the user's private folder; Data is the other account's.
    static void LinkFolder(uid_t owner)
    {
        std::filesystem::remove(NativeData("Ordner"));
        std::filesystem::create_symlink(NativeUnderRoot("Ziel"), NativeData("Ordner"));
        AfxTestShareTree(NativeData(""), kOtherAccount);
        AfxTestGiveToAccount(NativeData("Ordner"), owner);
    }
};

TEST_F(ForeignLinkAsUser, AnotherAccountsFolderLinkInItsOwnFolderIsRefused)
{
    LinkFolder(kOtherAccount);
    CTestActingAs user(kTestUserAccount);
    for (const Write& write : kWrites) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(DataFile("Ordner\\Name.dat"), write.flags, &error)) << write.what;
        EXPECT_EQ(error.m_cause, CFileException::accessDenied) << write.what;
    }
    try {
        CFile::Remove(DataFile("Ordner\\Name.dat"));
        ADD_FAILURE() << "removed through the link";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        e->Delete();
    }
    EXPECT_EQ(ReadNative(Target()), "privat");
    EXPECT_EQ(CountEntries(NativeUnderRoot("Ziel")), 1);
}

TEST_F(ForeignLinkAsUser, TheUsersOwnFolderLinkAndRootsAreFollowed)
{
    for (const uid_t owner : {kTestUserAccount, uid_t(0)}) {
        LinkFolder(owner);
        CTestActingAs user(kTestUserAccount);
        CFile file(DataFile("Ordner\\Name.dat"), CFile::modeCreate | CFile::modeWrite);
        file.Write("eigen", 5);
        file.Close();
        EXPECT_EQ(ReadNative(Target()), "eigen") << owner;
    }
}

} // namespace
