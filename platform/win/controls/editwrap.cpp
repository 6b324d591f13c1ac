#include "win/controls/editwrap.h"

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The width of text[start, end) without the blanks it ends with: they hang past the margin.
int InkWidth(std::string_view text, int start, int end, const AfxTextMeasure& measure)
{
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return measure(text.substr(start, end - start));
}

void BreakHardLine(std::string_view text, int start, int end, int width, const AfxTextMeasure& measure,
                   std::vector<AfxEditLine>& lines)
{
    if (width <= 0 || !measure || InkWidth(text, start, end, measure) <= width) {
        lines.push_back({start, end - start});
        return;
    }
    int pos = start;
    while (pos < end) {
        if (InkWidth(text, pos, end, measure) <= width) {
            lines.push_back({pos, end - pos});
            return;
        }
        // The first character that no longer fits; one character always goes on a line.
        int stop = pos + 1;
        while (stop < end && measure(text.substr(pos, stop + 1 - pos)) <= width)
            ++stop;
        if (stop >= end) {
            lines.push_back({pos, end - pos});
            return;
        }
        int next;
        if (IsBlank(text[stop])) {
            next = stop;
            while (next < end && IsBlank(text[next]))
                ++next;
        } else {
            int blank = stop - 1;
            while (blank >= pos && !IsBlank(text[blank]))
                --blank;
            next = blank >= pos ? blank + 1 : stop;
        }
        lines.push_back({pos, next - pos});
        pos = next;
    }
}
} // namespace

std::vector<AfxEditLine> AfxBreakEditLines(std::string_view text, int nWidth, const AfxTextMeasure& measure)
{
    std::vector<AfxEditLine> lines;
    int start = 0;
    const int size = int(text.size());
    for (;;) {
        int end = start;
        while (end < size && !(text[end] == '\r' && end + 1 < size && text[end + 1] == '\n'))
            ++end;
        BreakHardLine(text, start, end, nWidth, measure, lines);
        if (end >= size)
            break;
        start = end + 2;
    }
    return lines;
}
