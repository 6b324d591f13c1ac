// What stands at a path itself: a link is seen as a link, not as what it points to, and each entry
// names its owner, so that a name another account planted is told from the user's own.
#include "platform/afx.h"
#include "platform/test/accounts.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

struct StatusCase {
    const char* pszName;
    std::function<void(const std::string& native)> put;
    AfxEntryKind kind;
    bool bOwn;
};

class EntryStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(EntryStatus, IsWhatStandsThere)
{
    const std::string native = NativeData("Eintrag");
    WriteNative(NativeData("Ziel/Brief.txt"), "privat");
    GetParam().put(native);
    AfxEntryStatus status;
    EXPECT_EQ(AfxGetEntryStatus(DataFile("Eintrag"), status), GetParam().kind != AfxEntryKind::Missing);
    EXPECT_EQ(status.kind, GetParam().kind);
    EXPECT_EQ(status.bOwn != FALSE, GetParam().bOwn);
}

INSTANTIATE_TEST_SUITE_P(Table, EntryStatus, ::testing::Values(
    StatusCase{"missing", [](const std::string&) {}, AfxEntryKind::Missing, false},
    StatusCase{"folder", [](const std::string& native) { std::filesystem::create_directory(native); }, AfxEntryKind::Folder, true},
    StatusCase{"file", [](const std::string& native) { WriteNative(native, "x"); }, AfxEntryKind::File, true},
    StatusCase{"link_to_a_folder", [](const std::string& native) { std::filesystem::create_directory_symlink(NativeData("Ziel"), native); },
              AfxEntryKind::Link, true},
    StatusCase{"link_to_nowhere", [](const std::string& native) { std::filesystem::create_symlink(NativeData("nirgends"), native); },
              AfxEntryKind::Link, true},
    StatusCase{"fifo", [](const std::string& native) { ASSERT_EQ(mkfifo(native.c_str(), 0644), 0); }, AfxEntryKind::Other, true}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.pszName); });

// Another account's entry, a link too, is not the user's, and names its owner: the account's name,
// or its number where the system knows no name for it.
TEST(EntryStatusOwner, NamesAnotherAccount)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's entries here";
    WriteNative(NativeData("Fremd/Brief.txt"), "fremd");
    std::filesystem::create_directory_symlink(NativeData("Fremd"), NativeData("Verweis"));
    for (const char* pszName : {"Fremd", "Verweis"}) {
        AfxTestGiveToAccount(NativeData(pszName), kTestOtherAccount);
        AfxEntryStatus status;
        ASSERT_TRUE(AfxGetEntryStatus(DataFile(pszName), status));
        EXPECT_FALSE(status.bOwn) << pszName;
        EXPECT_EQ(status.strOwner, CString("12345")) << pszName;
    }
    AfxEntryStatus own;
    ASSERT_TRUE(AfxGetEntryStatus(DataFile("Fremd/Brief.txt"), own));
    EXPECT_TRUE(own.bOwn);
    EXPECT_EQ(own.strOwner, CString("root"));
}

}  // namespace
