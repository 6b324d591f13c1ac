/*
 * Runs poppler's command-line tools through QProcess, waits up to 30 seconds for each, and parses
 * their standard output. ReadPdfWords scans pdftotext's bounding-box output for page and word
 * elements. ReadPdfPageTexts combines the page count from pdfinfo with those words. RenderPdfPage
 * reports success only when pdftoppm exits in time with code 0.
 */
#include "PdfReader.h"

#include "platform/core/afxcodepage.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

std::vector<PdfWord> ReadPdfWords(const std::string& path)
{
    QString xml = Run("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
    std::vector<PdfWord> words;
    int page = 0;
    // One pattern matches both page starts and words, so matches come in document order. Each
    // "<page " raises the counter, so the words after the first page start get page 1.
    static const QRegularExpression token(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = token.globalMatch(xml); it.hasNext();) {
        auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5).toStdString()});
    }
    return words;
}

std::vector<std::string> ReadPdfPageTexts(const std::string& path)
{
    // Slots come from pdfinfo's count, and any word numbered outside 1..count is dropped.
    std::vector<std::string> pages(size_t(PdfPageCount(path)));
    for (const PdfWord& word : ReadPdfWords(path)) {
        if (word.page >= 1 && size_t(word.page) <= pages.size())
            pages[size_t(word.page - 1)] += AfxUtf8ToCp1252(word.text) + " ";
    }
    return pages;
}

int PdfPageCount(const std::string& path)
{
    QString info = Run("pdfinfo", {QString::fromStdString(path)});
    auto m = QRegularExpression(R"re(Pages:\s+(\d+))re").match(info);
    // Gives 0 when the output has no "Pages:" line, for example when the tool fails.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool RenderPdfPage(const std::string& path, const std::string& prefix, int dpi)
{
    QProcess process;
    process.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1",
                               QString::fromStdString(path), QString::fromStdString(prefix)});
    return process.waitForFinished(30000) && process.exitCode() == 0;
}
