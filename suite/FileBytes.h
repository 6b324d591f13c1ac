// The bytes above ASCII that the suite's files hold, as Windows-1252 has them. Written as escapes,
// they are the same bytes under every compiler: GCC turns the sources' UTF-8 literals into
// Windows-1252, while clang, which builds the fuzz targets, keeps them UTF-8.
#pragma once

// The euro sign of the prices.
constexpr char kEuroSign = '\x80';

// The mark some editors put at the start of a text they save as UTF-8.
constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
