// The one-level undo of the Windows edit control: it keeps the last change only; an undo takes it
// back and becomes the change, so that an undo again makes it anew. Typing on where the typed text
// ends, or deleting on at either edge of what was deleted, adds to the change.
#pragma once

#include <string>
#include <string_view>

// nRemoved bytes at nStart replaced by the text inserted.
struct AfxEditReplacement {
    int nStart = 0;
    int nRemoved = 0;
    std::string inserted;
};

class AfxEditUndo {
public:
    // The change just made: [nStart, nStart + removed.size()) replaced by nInserted bytes.
    void Record(int nStart, std::string_view removed, int nInserted);
    void Clear();
    bool CanUndo() const { return m_bCanUndo; }
    // What takes the last change back in the text as it stands now; recorded as the change.
    AfxEditReplacement TakeBack(std::string_view text);

private:
    bool m_bCanUndo = false;
    int m_nStart = 0;
    int m_nInserted = 0;
    std::string m_removed;
};
