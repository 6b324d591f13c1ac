/*
 * Finds the word around a column of one line, taking only spaces and tabs as breaks. The span runs
 * from the word's start through the blanks after it.
 */
#include "platform/win/controls/editwords_p.h"

#include <algorithm>

namespace {
bool IsWordBreak(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

std::pair<int, int> AfxEditWordAt(std::string_view line, int nColumn)
{
    const int length = int(line.size());
    if (length == 0)
        return {0, 0};
    const int at = std::clamp(nColumn, 0, length - 1);
    int start = at;
    // On a blank, the start first steps back to the word before: in "ab  cd" at column 3 the
    // result is {0, 4}.
    while (start > 0 && IsWordBreak(line[size_t(start)]))
        --start;
    while (start > 0 && !IsWordBreak(line[size_t(start - 1)]))
        --start;
    int end = at;
    while (end < length && !IsWordBreak(line[size_t(end)]))
        ++end;
    while (end < length && IsWordBreak(line[size_t(end)]))
        ++end;
    return {start, end};
}
