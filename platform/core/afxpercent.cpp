/*
 * Escapes every byte except ASCII letters, digits and the bytes listed in kept, as uppercase %XX.
 */
#include "platform/core/afxpercent_p.h"

std::string AfxPercentEscaped(std::string_view text, std::string_view kept)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string result;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || kept.find(char(c)) != kept.npos) {
            result += char(c);
        } else {
            result += '%';
            // The high four bits come first, so byte 0xE9 becomes "%E9".
            result += kHex[c >> 4];
            result += kHex[c & 15];
        }
    }
    return result;
}
