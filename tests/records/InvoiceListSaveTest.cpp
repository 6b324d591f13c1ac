// The six lists saved after moves as one change: every list gets its new entries, and a save cut
// short by a list that cannot be written leaves every list as it was.
#include "records/InvoiceListSave.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace zentavo;

namespace {

std::string ListFile(SuiteFile list)
{
    return kData + SuiteFileName(list);
}

ino_t InodeOf(const std::string& relative)
{
    struct stat st {};
    stat(Native(relative).c_str(), &st);
    return st.st_ino;
}

class InvoiceListSave : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(Native(kData)); }
};

// Every list of the change holds its new entries, each line ended by CR LF; one that holds exactly
// what would be written is left alone.
TEST_F(InvoiceListSave, EveryListHoldsItsNewEntries)
{
    Put(ListFile(SuiteFile::OpenInvoices), "A\r\nB\r\n");
    Put(ListFile(SuiteFile::PaidInvoices), "C\r\n");
    Put(ListFile(SuiteFile::Dunning2Invoices), "E\r\n");
    Put(ListFile(SuiteFile::LastDunningInvoices), "F");
    const ino_t nUntouched = InodeOf(ListFile(SuiteFile::Dunning2Invoices));
    FileChangeFailure failure;
    ASSERT_TRUE(SaveInvoiceListsAsOneChange(kBasePath,
                                            {
                                                {SuiteFile::OpenInvoices, {"B"}},         // loses A
                                                {SuiteFile::PaidInvoices, {"C", "A"}},    // gains A
                                                {SuiteFile::ReminderInvoices, {}},        // missing and stays empty
                                                {SuiteFile::Dunning1Invoices, {"B"}},     // missing, gains B
                                                {SuiteFile::Dunning2Invoices, {"E"}},     // holds it already
                                                {SuiteFile::LastDunningInvoices, {"F"}},  // its last line gets its end
                                            },
                                            failure));
    EXPECT_EQ(Content(ListFile(SuiteFile::OpenInvoices)), "B\r\n");
    EXPECT_EQ(Content(ListFile(SuiteFile::PaidInvoices)), "C\r\nA\r\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(Native(ListFile(SuiteFile::ReminderInvoices))));
    EXPECT_EQ(Content(ListFile(SuiteFile::ReminderInvoices)), "");
    EXPECT_EQ(Content(ListFile(SuiteFile::Dunning1Invoices)), "B\r\n");
    EXPECT_EQ(Content(ListFile(SuiteFile::Dunning2Invoices)), "E\r\n");
    EXPECT_EQ(InodeOf(ListFile(SuiteFile::Dunning2Invoices)), nUntouched);
    EXPECT_EQ(Content(ListFile(SuiteFile::LastDunningInvoices)), "F\r\n");
}

struct Move {
    const char* pszName;
    std::vector<InvoiceListContent> lists;
};

class InvoiceListSaveCutShort : public InvoiceListSave, public ::testing::WithParamInterface<Move> {};

// Each list of the change in turn cannot be written (a folder stands in its place): the save says
// which and why, and every other list holds its old entries again.
TEST_P(InvoiceListSaveCutShort, LeavesEveryListAsItWas)
{
    const std::vector<std::pair<SuiteFile, std::string>> before = {
        {SuiteFile::OpenInvoices, "A\r\nB\r\n"},
        {SuiteFile::PaidInvoices, "C\r\n"},
        {SuiteFile::LastDunningInvoices, "D\r\n"},
    };
    for (const InvoiceListContent& failing : GetParam().lists) {
        for (const auto& [list, content] : before) {
            std::filesystem::remove_all(Native(ListFile(list)));
            Put(ListFile(list), content);
        }
        PutFolderInPlaceOf(ListFile(failing.list));
        FileChangeFailure failure;
        ASSERT_FALSE(SaveInvoiceListsAsOneChange(kBasePath, GetParam().lists, failure)) << SuiteFileName(failing.list);
        EXPECT_EQ(failure.strPath, SuiteFilePath(kBasePath, failing.list));
        EXPECT_EQ(failure.strReason, "Der Zugriff auf " + SuiteFilePath(kBasePath, failing.list) + " wurde verweigert.");
        EXPECT_TRUE(failure.bRestored);
        for (const auto& [list, content] : before) {
            if (list == failing.list)
                continue;
            EXPECT_EQ(Content(ListFile(list)), content) << SuiteFileName(list) << " with " << SuiteFileName(failing.list);
        }
        EXPECT_TRUE(std::filesystem::is_directory(Native(ListFile(failing.list))));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, InvoiceListSaveCutShort, ::testing::Values(
    // From the last dunning letter back to the open invoices, as in "Rechnungen - Verwalten".
    Move{"OneMove", {{SuiteFile::OpenInvoices, {"D", "A", "B"}}, {SuiteFile::PaidInvoices, {"C"}},
                     {SuiteFile::LastDunningInvoices, {}}}},
    Move{"CrossedMoves", {{SuiteFile::OpenInvoices, {"C", "B"}}, {SuiteFile::PaidInvoices, {"A"}},
                          {SuiteFile::LastDunningInvoices, {"D"}}}}),
    [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
