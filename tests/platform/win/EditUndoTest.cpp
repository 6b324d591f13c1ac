// The one-level undo of the edit: which changes make one, and what an undo and an undo again do.
#include "platform/win/controls/editundo_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One edit: at nStart, remove nRemoved characters and insert pszInserted.
struct EditChange {
    int nStart;
    int nRemoved;
    const char* pszInserted;
};

struct UndoRuleCase {
    const char* name;
    std::vector<EditChange> changes;   // made one after the other on "Zeile eins"
    std::string undone;                // the text after one undo
};

void PrintTo(const UndoRuleCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class EditUndoRules : public ::testing::TestWithParam<UndoRuleCase> {};

// Applies a replacement that TakeBack returned to the same string the edits were made on.
void Apply(std::string& text, const AfxEditReplacement& replacement)
{
    text.replace(size_t(replacement.nStart), size_t(replacement.nRemoved), replacement.inserted);
}

TEST_P(EditUndoRules, AnUndoTakesTheLastChangeBackAndAnUndoAgainMakesIt)
{
    std::string text = "Zeile eins";
    AfxEditUndo undo;
    EXPECT_FALSE(undo.CanUndo());
    for (const EditChange& change : GetParam().changes) {
        // The removed text is read from the text before the change is applied, so Record has to
        // come before the replace.
        undo.Record(change.nStart, std::string_view(text).substr(size_t(change.nStart), size_t(change.nRemoved)),
                    int(std::string(change.pszInserted).size()));
        text.replace(size_t(change.nStart), size_t(change.nRemoved), change.pszInserted);
    }
    const std::string changed = text;
    ASSERT_TRUE(undo.CanUndo());
    Apply(text, undo.TakeBack(text));
    EXPECT_EQ(text, GetParam().undone);
    // A second TakeBack redoes the change, so the text returns to the changed state.
    Apply(text, undo.TakeBack(text));
    EXPECT_EQ(text, changed);
}

// In "typing_elsewhere_is_a_new_change", "!" at position 10 and "1. " at position 0 are not
// adjacent. One undo removes only "1. ", which leaves "Zeile eins!".
INSTANTIATE_TEST_SUITE_P(Table, EditUndoRules, ::testing::Values(
    UndoRuleCase{"typing_on_is_one_change", {{10, 0, "z"}, {11, 0, "w"}, {12, 0, "ei"}}, "Zeile eins"},
    UndoRuleCase{"typing_over_a_selection_and_on", {{6, 4, "z"}, {7, 0, "wei"}}, "Zeile eins"},
    UndoRuleCase{"backspaces_are_one_change", {{9, 1, ""}, {8, 1, ""}, {7, 1, ""}}, "Zeile eins"},
    UndoRuleCase{"deletes_forwards_are_one_change", {{0, 1, ""}, {0, 1, ""}}, "Zeile eins"},
    UndoRuleCase{"typing_elsewhere_is_a_new_change", {{10, 0, "!"}, {0, 0, "1. "}}, "Zeile eins!"},
    UndoRuleCase{"a_delete_after_typing_is_a_new_change", {{10, 0, "zwei"}, {13, 1, ""}}, "Zeile einszwei"},
    UndoRuleCase{"typing_after_deleting_is_a_new_change", {{6, 4, ""}, {6, 0, "zwei"}}, "Zeile "}),
    [](const ::testing::TestParamInfo<UndoRuleCase>& info) { return std::string(info.param.name); });

TEST(EditUndo, ANothingChangedLeavesNothingToTakeBack)
{
    AfxEditUndo undo;
    // A change that removes nothing and inserts nothing leaves nothing to undo.
    undo.Record(3, "", 0);
    EXPECT_FALSE(undo.CanUndo());
    undo.Record(3, "", 1);
    // Clear drops the change recorded just above, which did insert one character.
    undo.Clear();
    EXPECT_FALSE(undo.CanUndo());
}

}  // namespace
