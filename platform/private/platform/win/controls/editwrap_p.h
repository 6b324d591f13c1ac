// How a multi-line edit control breaks its text into lines: CR LF is a hard break, soft breaks
// fall after the last blank that fits (blanks at a break hang on their line, even beyond the
// width), and a word longer than the width is split where it stops fitting.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

struct AfxEditLine {
    int nStart;    // byte index of the line's first character
    int nLength;   // without the CR LF that may end it
};

// The width of a run of text in pixels, as the control's font measures it.
using AfxTextMeasure = std::function<int(std::string_view)>;

// nWidth <= 0 or a null measure: no soft breaks (a control that scrolls sideways).
std::vector<AfxEditLine> AfxBreakEditLines(std::string_view text, int nWidth, const AfxTextMeasure& measure);

// The lines of the hard lines that a replacement touched, broken anew, and where they go.
struct AfxEditLinesChange {
    size_t nFirst = 0;                // the first of the old lines they take the place of
    size_t nReplaced = 0;             // how many old lines they take the place of
    std::vector<AfxEditLine> lines;   // at their places in the new text
    int nShift = 0;                   // what the lines after them move by
};

// The change of lines, the old text's, for a new text in which [nStart, nStart + nInserted) took
// the place of nRemoved bytes: only the hard lines the replacement touched are broken again, so a
// key costs the length of its line, not that of the whole text.
AfxEditLinesChange AfxBreakChangedLines(const std::vector<AfxEditLine>& lines, std::string_view newText, int nStart,
                                        int nRemoved, int nInserted, int nWidth, const AfxTextMeasure& measure);
void AfxApplyLinesChange(std::vector<AfxEditLine>& lines, const AfxEditLinesChange& change);
