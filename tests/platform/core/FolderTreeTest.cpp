// The walk that lists a folder with all its subfolders hold: names in Windows-1252 below it, kinds
// and sizes as a copy would find them, unfinished saves left out.
#include "platform/afx.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
