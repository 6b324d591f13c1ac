// Other accounts, for tests that run as root: what they made in a shared folder, and a while in
// which the test acts as a user who is not root.
#pragma once

#include <sys/types.h>

#include <string>

// An account of the shop that planted something, and the user a test acts as.
inline constexpr uid_t kTestOtherAccount = 12345;
inline constexpr uid_t kTestUserAccount = 12346;

// Gives the file, folder or link itself (not what a link points to) to the account and its group
// of the same number.
void AfxTestGiveToAccount(const std::string& path, uid_t account);
// Gives the tree to the account, every folder and file in it open to all for reading and writing,
// as a shop's shared tree is to the accounts of its group.
void AfxTestShareTree(const std::string& path, uid_t account);

// While it lives, the test acts as the account (effective user and group): what it makes is the
// account's, and it reaches only what the account may. The drive root lets everyone pass through.
class CTestActingAs {
public:
    explicit CTestActingAs(uid_t account);
    ~CTestActingAs();
    CTestActingAs(const CTestActingAs&) = delete;
    CTestActingAs& operator=(const CTestActingAs&) = delete;
};
