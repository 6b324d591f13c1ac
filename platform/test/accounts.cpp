/*
 * Test helpers for runs as root: they hand paths to other accounts and switch the effective user
 * and group for a scope.
 */
#include "platform/test/accounts.h"

#include "platform/test/driveroot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

void AfxTestGiveToAccount(const std::string& path, uid_t account)
{
    // lchown changes the link itself. The group id is taken equal to the account number.
    EXPECT_EQ(lchown(path.c_str(), account, gid_t(account)), 0) << path;
}

void AfxTestShareTree(const std::string& path, uid_t account)
{
    namespace fs = std::filesystem;
    const auto share = [account](const fs::path& entry) {
        AfxTestGiveToAccount(entry.string(), account);
        const fs::file_status status = fs::symlink_status(entry);
        if (!fs::is_symlink(status)) {
            // Links are skipped because chmod would change what they point to.
            EXPECT_EQ(chmod(entry.c_str(), fs::is_directory(status) ? 0777 : 0666), 0) << entry;
        }
    };
    share(path);
    if (fs::is_directory(fs::symlink_status(path)))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
            share(entry.path());
}

CTestActingAs::CTestActingAs(uid_t account)
{
    // With 0711 on the drive root, other accounts can pass through it but cannot list it.
    EXPECT_EQ(chmod(AfxTestDriveRoot().c_str(), 0711), 0);
    // The group is set first, because once the effective user is not root, setegid would be
    // refused.
    EXPECT_EQ(setegid(gid_t(account)), 0);
    EXPECT_EQ(seteuid(account), 0);
}

CTestActingAs::~CTestActingAs()
{
    // Reversed on the way back: only root may set the group back to 0.
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
}
