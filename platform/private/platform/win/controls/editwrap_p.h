// How a multi-line edit control breaks its text into lines: CR LF is a hard break, soft breaks
// fall after the last blank that fits (blanks at a break hang on their line, even beyond the
// width), and a word longer than the width is split where it stops fitting.
#pragma once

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
