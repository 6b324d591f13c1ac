// Reads a PDF back with poppler's tools: words with their boxes, page count, pages as PNG.
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    int page;          // 1-based
    double xMin, yMin, xMax, yMax;   // points from the page's top-left
    std::string text;  // UTF-8
};

std::vector<PdfWord> ReadPdfWords(const std::string& path);
// Each page's words in the order the page gives them, each followed by one blank, in Windows-1252
// like the program's own texts.
std::vector<std::string> ReadPdfPageTexts(const std::string& path);
int PdfPageCount(const std::string& path);
// Renders page 1 to <prefix>-1.png at the resolution; false when the tool fails.
bool RenderPdfPage(const std::string& path, const std::string& prefix, int dpi);
