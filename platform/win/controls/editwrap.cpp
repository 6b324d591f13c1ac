#include "win/controls/editwrap.h"

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The end of the longest run from pos that fits the width, at least one character on. Runs widen
// with their length, so the run is found by doubling and then halving its length: only runs about
// a line long are measured, however long the text after it.
int FittingEnd(std::string_view text, int pos, int end, int width, const AfxTextMeasure& measure)
{
    auto fits = [&](int stop) { return measure(text.substr(pos, stop - pos)) <= width; };
    int good = pos + 1;
    int bad = end + 1;
    for (int length = 2; pos + length <= end; length *= 2) {
        if (!fits(pos + length)) {
            bad = pos + length;
            break;
        }
        good = pos + length;
    }
    if (bad > end) {
        if (good == end || fits(end))
            return end;
        bad = end;
    }
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

void BreakHardLine(std::string_view text, int start, int end, int width, const AfxTextMeasure& measure,
                   std::vector<AfxEditLine>& lines)
{
    if (width <= 0 || !measure || start == end) {
        lines.push_back({start, end - start});
        return;
    }
    int pos = start;
    while (pos < end) {
        // The first character that no longer fits; one character always goes on a line.
        const int stop = FittingEnd(text, pos, end, width, measure);
        if (stop >= end) {
            lines.push_back({pos, end - pos});
            return;
        }
        int next;
        if (IsBlank(text[stop])) {
            next = stop;
            while (next < end && IsBlank(text[next]))
                ++next;
            // Blanks at the end of a line hang past the margin, however many.
            if (next >= end) {
                lines.push_back({pos, end - pos});
                return;
            }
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
