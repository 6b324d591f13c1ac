// The one place where Windows-1252 text meets UTF-16 (Qt) and UTF-8 (file names, libraries).
#pragma once

#include <string>
#include <string_view>

// Every byte maps to one UTF-16 unit (0x81, 0x8D, 0x8F, 0x90, 0x9D to the C1 controls, as Windows does).
std::u16string AfxCp1252ToUtf16(std::string_view text);
// Characters outside the code page get Windows' best fit: a letter its base letter where the
// code page has it ("Ł" becomes "L"), anything else "?". Every conversion into the program's
// text takes this way: what an edit shows is what is stored.
std::string AfxUtf16ToCp1252(std::u16string_view text);
std::string AfxCp1252ToUtf8(std::string_view text);
std::string AfxUtf8ToCp1252(std::string_view text);

// Letter case of Windows-1252, umlauts included ("ß" has no upper case here).
char AfxCp1252ToUpper(char c);
char AfxCp1252ToLower(char c);
