/*
 * Keeps one undoable replacement: its start, the text it removed and the length it inserted. Runs
 * of typing, Backspace or Delete are merged into it. TakeBack hands out that replacement and turns
 * the record into its inverse, so the next call redoes.
 */
#include "platform/win/controls/editundo_p.h"

void AfxEditUndo::Record(int nStart, std::string_view removed, int nInserted)
{
    if (removed.empty() && nInserted == 0)
        return;
    // Typing right after the last insertion extends it: inserting 3 at 10 and then 2 at 13 gives
    // one insertion of 5 at 10.
    if (m_bCanUndo && removed.empty() && m_nInserted > 0 && nStart == m_nStart + m_nInserted) {
        m_nInserted += nInserted;
        return;
    }
    if (m_bCanUndo && nInserted == 0 && m_nInserted == 0) {
        if (nStart + int(removed.size()) == m_nStart) {   // Backspace on
            m_removed.insert(0, removed);
            m_nStart = nStart;
            return;
        }
        if (nStart == m_nStart) {   // Delete on
            m_removed += removed;
            return;
        }
    }
    m_bCanUndo = true;
    m_nStart = nStart;
    m_removed = removed;
    m_nInserted = nInserted;
}

void AfxEditUndo::Clear()
{
    m_bCanUndo = false;
    m_removed.clear();
    m_nInserted = 0;
}

AfxEditReplacement AfxEditUndo::TakeBack(std::string_view text)
{
    AfxEditReplacement back{m_nStart, m_nInserted, m_removed};
    // text must still hold the insertion being undone, since the removed text of the inverse is
    // cut from it.
    m_removed = text.substr(size_t(m_nStart), size_t(m_nInserted));
    m_nInserted = int(back.inserted.size());
    return back;
}
