// The walk that lists a folder with all its subfolders hold: names in Windows-1252 below it, kinds
// and sizes as a copy would find them, unfinished saves left out.
#include "platform/afx.h"

#include "platform/test/deepfolder.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

TEST(FolderTree, ListsEveryEntryBelowTheFolderWithItsKindAndSize)
{
    WriteNative(NativeData("Mwst.dat"), "19");
    WriteNative(NativeData("RechnungenVerwalten/M\xC3\xBCller.dat"), "12345"); // UTF-8 on disk
    WriteNative(NativeData(".~Notiz1.dat.abc123.zsave"), "halb");
    std::filesystem::create_directories(NativeData("Leer"));
    std::filesystem::create_symlink(NativeData("Mwst.dat"), NativeData("Verweis.dat"));
    std::filesystem::create_symlink(NativeData("nirgends.dat"), NativeData("Kaputt.dat"));
    AfxFolderTree tree;
    ASSERT_TRUE(AfxListFolderTree(kData, "Data\\", tree));
    const AfxFolderTree expected = {
        {"Data\\Leer", {true, 0}},
        {"Data\\Mwst.dat", {false, 2}},
        {"Data\\RechnungenVerwalten", {true, 0}},
        {"Data\\RechnungenVerwalten\\M\xFCller.dat", {false, 5}},
        {"Data\\Verweis.dat", {false, 2}},
    };
    EXPECT_EQ(tree, expected);
}

TEST(FolderTree, AFolderThatIsNotThereIsNoListing)
{
    AfxFolderTree tree;
    EXPECT_FALSE(AfxListFolderTree(DataFile("Fehlt"), "", tree));
    EXPECT_TRUE(tree.empty());
}

// However deep the tree, the walk goes no further than 256 levels below the folder, through no link
// to a folder (one to its own parent or to the root would never end), and holds one folder open at a
// time: beyond, the folder has no listing.
struct TreeBoundCase {
    const char* pszName;
    std::function<void()> put; // below the data folder
    size_t nEntries;           // listed; 0: no listing
};

class FolderTreeBound : public ::testing::TestWithParam<TreeBoundCase> {};

TEST_P(FolderTreeBound, ListsWithinItAndNothingBeyond)
{
    const TreeBoundCase& c = GetParam();
    c.put();
    AfxFolderTree tree;
    EXPECT_EQ(AfxListFolderTree(kData, "", tree), c.nEntries > 0);
    if (c.nEntries > 0) {
        EXPECT_EQ(tree.size(), c.nEntries);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FolderTreeBound, ::testing::Values(
    TreeBoundCase{"a_file_256_levels_down", [] { ASSERT_TRUE(AfxTestMakeFolderChain(NativeData(""), 255)); }, 256},
    TreeBoundCase{"a_file_257_levels_down", [] { ASSERT_TRUE(AfxTestMakeFolderChain(NativeData(""), 256)); }, 0},
    TreeBoundCase{"a_folder_300_levels_deep", [] { ASSERT_TRUE(AfxTestMakeFolderChain(NativeData(""), 300)); }, 0},
    TreeBoundCase{"a_path_longer_than_the_system_names", [] { ASSERT_TRUE(AfxTestMakeFolderChain(NativeData(""), 25, 200)); }, 0},
    TreeBoundCase{"a_link_to_its_own_parent", [] {
        WriteNative(NativeData("Eigene/Brief.txt"), "eigen");
        std::filesystem::create_symlink("..", NativeData("Eigene/zurueck"));
    }, 0},
    TreeBoundCase{"a_link_to_the_root", [] {
        std::filesystem::create_directories(NativeData(""));
        std::filesystem::create_symlink("/", NativeData("Wurzel"));
    }, 0}),
    [](const ::testing::TestParamInfo<TreeBoundCase>& info) { return std::string(info.param.pszName); });

} // namespace
