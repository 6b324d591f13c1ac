/*
 * Checks a chosen logo's size from its bitmap headers, then copies it over the logo file, reading
 * the whole source into memory before the target is opened.
 */
#include "settings/LogoFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zentavo {

namespace {

// 54 bytes: the file header, then the info header, which holds the width at offset 18 and the
// height at offset 22.
constexpr UINT kHeadersSize = 14 + 40;

int32_t LittleEndian32(const BYTE* p)
{
    // The cast back to int32_t keeps the sign, so a top-down bitmap's negative height reads as
    // negative.
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

}  // namespace

LogoCheck CheckLogoHeader(LPCTSTR pszPath)
{
    CFile file(pszPath, CFile::modeRead);
    BYTE headers[kHeadersSize] = {};
    if (file.Read(headers, kHeadersSize) != kHeadersSize || headers[0] != 'B' || headers[1] != 'M')
        return LogoCheck::NoBitmap;
    const long long nWidth = LittleEndian32(headers + 18);
    // Taking llabs of a long long gives the height's size even for the lowest int32 value; a
    // height of -100 becomes 100.
    const long long nHeight = std::llabs(LittleEndian32(headers + 22));
    if (nWidth <= 0 || nHeight == 0)
        return LogoCheck::NoBitmap;
    return nWidth > kMaxLogoWidth || nHeight > kMaxLogoHeight ? LogoCheck::TooLarge : LogoCheck::Fits;
}

void CopyLogoFile(LPCTSTR pszChosen, LPCTSTR pszLogo)
{
    CFile source(pszChosen, CFile::modeRead);
    std::vector<BYTE> bytes(size_t(source.GetLength()));
    if (!bytes.empty() && source.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
        CFileException::ThrowOsError(EIO, pszChosen);
    source.Close();
    // A truncating write goes to a hidden file beside the logo and replaces it at Close.
    CFile target(pszLogo, CFile::modeCreate | CFile::modeWrite);
    target.Write(bytes.data(), UINT(bytes.size()));
    target.Close();
}

}  // namespace zentavo
