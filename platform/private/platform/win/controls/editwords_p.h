// Where a double click's word lies in a line of an edit control. As Windows' edit delimits words,
// a word runs up to a blank (or the line's end), and the selection goes from its start to the start
// of the next word, the blanks after it included.
#pragma once

#include <string_view>
#include <utility>

// The word at the character nColumn of the line, as [start, end) of the line; on blanks, the word
// before them with them.
std::pair<int, int> AfxEditWordAt(std::string_view line, int nColumn);
