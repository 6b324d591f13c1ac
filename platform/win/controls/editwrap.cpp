#include "platform/win/controls/editwrap_p.h"

#include <algorithm>

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The end of the longest run from pos that fits the width, at least one character on. Runs widen
// with their length, so the search starts at the length of the line before, which a line of the
// same text mostly shares, and widens its steps from there: only runs about a line long are
// measured, a few of them, however long the text after it.
int FittingEnd(std::string_view text, int pos, int end, int width, const AfxTextMeasure& measure, int& rLength)
{
    auto fits = [&](int length) { return measure(text.substr(size_t(pos), size_t(length))) <= width; };
    const int rest = end - pos;
    int good = 1;          // a length that fits, or the one character that always goes
    int bad = rest + 1;    // a length that does not fit
    const int first = std::clamp(rLength, 1, rest);
    if (fits(first)) {
        good = first;
        for (int step = 1; good < rest && bad > rest; step *= 2) {
            const int next = std::min(good + step, rest);
            (fits(next) ? good : bad) = next;
        }
    } else {
        bad = first;
        for (int step = 1; bad - step > 1; step *= 2) {
            if (fits(bad - step)) {
                good = bad - step;
                break;
            }
            bad -= step;
        }
    }
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    rLength = good;
    return pos + good;
}

void BreakHardLine(std::string_view text, int start, int end, int width, const AfxTextMeasure& measure,
                   int& rLineLength, std::vector<AfxEditLine>& lines)
{
    if (width <= 0 || !measure || start == end) {
        lines.push_back({start, end - start});
        return;
    }
    int pos = start;
    while (pos < end) {
        // The first character that no longer fits; one character always goes on a line.
        const int stop = FittingEnd(text, pos, end, width, measure, rLineLength);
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
    int nLineLength = 1;   // the characters that fitted on the line before
    int start = 0;
    const int size = int(text.size());
    for (;;) {
        int end = start;
        while (end < size && !(text[end] == '\r' && end + 1 < size && text[end + 1] == '\n'))
            ++end;
        BreakHardLine(text, start, end, nWidth, measure, nLineLength, lines);
        if (end >= size)
            break;
        start = end + 2;
    }
    return lines;
}

AfxEditLinesChange AfxBreakChangedLines(const std::vector<AfxEditLine>& lines, std::string_view newText, int nStart,
                                        int nRemoved, int nInserted, int nWidth, const AfxTextMeasure& measure)
{
    // From after the last CR LF wholly before the replacement to the first one wholly after it:
    // those two are in the old text too, so the lines outside stay as they were.
    int from = 0;
    if (nStart >= 2) {
        const size_t before = newText.rfind("\r\n", size_t(nStart - 2));
        if (before != std::string_view::npos)
            from = int(before) + 2;
    }
    const size_t after = newText.find("\r\n", size_t(nStart + nInserted));
    const int to = after == std::string_view::npos ? int(newText.size()) : int(after);
    AfxEditLinesChange change;
    change.nShift = nInserted - nRemoved;
    const int oldTo = to - change.nShift;
    const auto byStart = [](const AfxEditLine& line, int n) { return line.nStart < n; };
    const auto first = std::lower_bound(lines.begin(), lines.end(), from, byStart);
    const auto last = std::upper_bound(first, lines.end(), oldTo, [](int n, const AfxEditLine& line) { return n < line.nStart; });
    change.nFirst = size_t(first - lines.begin());
    change.nReplaced = size_t(last - first);
    change.lines = AfxBreakEditLines(newText.substr(size_t(from), size_t(to - from)), nWidth, measure);
    for (AfxEditLine& line : change.lines)
        line.nStart += from;
    return change;
}

void AfxApplyLinesChange(std::vector<AfxEditLine>& lines, const AfxEditLinesChange& change)
{
    for (size_t i = change.nFirst + change.nReplaced; i < lines.size(); ++i)
        lines[i].nStart += change.nShift;
    const auto first = lines.begin() + std::ptrdiff_t(change.nFirst);
    const size_t common = std::min(change.nReplaced, change.lines.size());
    std::copy_n(change.lines.begin(), common, first);
    if (change.lines.size() > common)
        lines.insert(first + std::ptrdiff_t(common), change.lines.begin() + std::ptrdiff_t(common), change.lines.end());
    else
        lines.erase(first + std::ptrdiff_t(common), first + std::ptrdiff_t(change.nReplaced));
}
