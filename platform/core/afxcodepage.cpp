/*
 * Converts between Windows-1252 bytes and UTF-16 or UTF-8, and changes letter case inside that
 * code page. Bytes go up through a 32-entry table for 0x80–0x9F, every other byte being its own
 * code point. Characters come down through a reverse search of that table, then a sorted best-fit
 * list, else '?'. UTF-8 input is decoded here, and a malformed sequence gives '?'.
 */
#include "platform/core/afxcodepage.h"

#include <algorithm>

namespace {

// 0x80-0x9F of Windows-1252; the five unassigned bytes keep their C1 code.
const char16_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ByteToUnit(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHighTable[b - 0x80] : char16_t(b);
}

// The byte of a character the code page holds, or 0.
char ByteOf(char32_t u)
{
    // ASCII and 0xA0–0xFF have the same code points as their bytes, so only the 32 table values
    // need a search.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] == u)
            return char(0x80 + i);
    // 0 also means "not held", which is why UnitToByte lets u == 0 through on its own test.
    return 0;
}

struct BestFit {
    char16_t letter;
    char byte;
};

const BestFit kBestFit[] = {
#include "platform/core/afxbestfit.inc"
};

// As Windows' best fit: a letter outside the code page becomes the letter it is built on ("Ł"
// "L", "ź" "z", "ő" "o"), where the code page has that letter; anything else "?".
char UnitToByte(char32_t u)
{
    if (const char b = ByteOf(u); b || u == 0)
        return b;
    // lower_bound needs kBestFit sorted by letter; an entry out of order would be missed and would
    // give '?'.
    const BestFit* pFit = std::lower_bound(std::begin(kBestFit), std::end(kBestFit), u,
                                           [](const BestFit& fit, char32_t c) { return fit.letter < c; });
    return pFit != std::end(kBestFit) && pFit->letter == u ? pFit->byte : '?';
}

void AppendUtf8(std::string& out, char32_t u)
{
    // Three bytes are enough because the units come from ByteToUnit as char16_t and so are never
    // above 0xFFFF.
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

} // namespace

std::u16string AfxCp1252ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (unsigned char b : text)
        out += ByteToUnit(b);
    return out;
}

std::string AfxUtf16ToCp1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // A surrogate pair is one character.
            u = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Skips the low half that was just folded in; D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600.
            ++i;
        }
        out += UnitToByte(u);
    }
    return out;
}

std::string AfxCp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char b : text)
        AppendUtf8(out, ByteToUnit(b));
    return out;
}

std::string AfxUtf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of a German text, go across as they are.
        size_t nAscii = i;
        while (nAscii < text.size() && static_cast<unsigned char>(text[nAscii]) < 0x80)
            ++nAscii;
        out.append(text.data() + i, nAscii - i);
        i = nAscii;
        if (i == text.size())
            break;
        unsigned char b = text[i];
        char32_t u;
        int extra;
        // The lead byte's top bits give the count of continuation bytes; a stray continuation
        // byte, or a lead byte of 0xF8 or above, becomes '?'.
        if (b < 0x80) { u = b; extra = 0; }
        else if ((b & 0xE0) == 0xC0) { u = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { u = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { u = b & 0x07; extra = 3; }
        else { out += '?'; ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) { ok = false; break; }
            u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // A short or broken sequence costs one '?' and consumes only its lead byte, so the
        // following bytes are read afresh.
        if (!ok) { out += '?'; ++i; continue; }
        i += extra + 1;
        out += UnitToByte(u);
    }
    return out;
}

char AfxCp1252ToUpper(char c)
{
    unsigned char b = c;
    if (b >= 'a' && b <= 'z') return char(b - 0x20);
    // Small Latin-1 letters sit 0x20 above their capitals; 0xF7 is the division sign, and 0xDF (ß)
    // lies below the range and stays as it is.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return char(b - 0x20);
    switch (b) {
    case 0x9A: return char(0x8A); // š
    case 0x9C: return char(0x8C); // œ
    case 0x9E: return char(0x8E); // ž
    case 0xFF: return char(0x9F); // ÿ
    default: return c;
    }
}

char AfxCp1252ToLower(char c)
{
    unsigned char b = c;
    if (b >= 'A' && b <= 'Z') return char(b + 0x20);
    // Mirror of the upper-case rule; 0xD7 is the multiplication sign.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return char(b + 0x20);
    switch (b) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return c;
    }
}
